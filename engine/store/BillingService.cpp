/*
 * Simulates a store: it sets up products, gives purchases their chosen outcomes, and keeps open
 * transactions on disk until they are confirmed. Purchase, SettlePayment and Confirm each edit a
 * copy of transactions_ and pass it to Commit, which saves it before making it current. Listener
 * calls run inside Step, from functions that Later has queued, so a caller never hears back before
 * its own call returns unless it is itself running in Step. Nothing here takes a lock, so all
 * calls belong on one thread.
 */
#include "engine/store/BillingService.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonWriter.h"
#include "engine/platform/SafeFile.h"
#include "engine/runtime/Application.h"

namespace engine {
namespace {

// The same key and text always give the same result, which is what lets VerifySignature check by
// signing again. The 32 bytes of a SHA-256 code become 44 Base64 characters.
std::string Sign(const std::string& key, const std::string& text) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &len))
        throw std::runtime_error("store: signing failed");
    return Base64::Encode(mac, len);
}

}  // namespace

ConfigurationBuilder& ConfigurationBuilder::AddProduct(
    std::string id, ProductType type, std::map<std::string, std::string> storeIds) {
    definitions_.push_back(Definition{std::move(id), type, std::move(storeIds)});
    return *this;
}

// The pointer leads into products_ and dies with this controller, which the next initialization
// replaces. Code that runs later should hold the definition id and look the product up again.
Product* StoreController::WithID(const std::string& definitionId) {
    for (auto& p : products_)
        if (p.definitionId == definitionId) return &p;
    return nullptr;
}

// A null product throws here, while ConfirmPendingPurchase ignores one.
void StoreController::InitiatePurchase(Product* product, const std::string& developerPayload) {
    if (!product) throw std::invalid_argument("InitiatePurchase: no product");
    service_.Purchase(*product, developerPayload);
}

void StoreController::ConfirmPendingPurchase(Product* product) {
    if (product) service_.Confirm(*product);
}

// Loading happens here, so the persistent data path must be settled beforehand, and a file that
// cannot be parsed makes construction throw.
BillingService::BillingService(Runtime& runtime) : runtime_(runtime) {
    std::random_device random;
    // Two numbers from 1000 to 9999 are joined as text, so the token always has eight digits: 1234
    // and 5678 give "12345678". It is drawn anew for each service object.
    deviceToken_ = std::to_string(random() % 9000 + 1000) + std::to_string(random() % 9000 + 1000);
    Load();
}

void BillingService::SetDefaultOutcome(PurchaseOutcome outcome, PurchaseFailureReason reason) {
    default_ = {outcome, reason};
}

void BillingService::QueueOutcome(PurchaseOutcome outcome, PurchaseFailureReason reason) {
    queued_.push_back({outcome, reason});
}

std::string BillingService::TransactionsPath() const {
    return (std::filesystem::path(Application::PersistentDataPath()) / "Store" /
            "transactions.json")
        .string();
}

// Only the listener's address is kept, so it must outlive the callbacks. The definitions are
// copied, so the builder may go at once.
void BillingService::Initialize(StoreListener& listener, const ConfigurationBuilder& builder) {
    listener_ = &listener;
    // The settings are read when this runs at a later step, so a catalogue or failure set just
    // after Initialize still counts.
    Later([this, definitions = builder.Definitions()] {
        if (initFailure_) {
            listener_->OnInitializeFailed(*initFailure_);
            return;
        }
        if (catalogSource_) catalog_ = catalogSource_();
        // Replacing the controller invalidates every Product pointer taken from the previous one.
        // The constructor is private, which rules out make_unique.
        controller_.reset(new StoreController(*this));
        bool any = false;
        for (auto& d : definitions) {
            Product p;
            p.definitionId = d.id;
            p.type = d.type;
            // A product "gems" mapped to "gems_10" for "GooglePlay" uses "gems_10" under that
            // store name and plain "gems" under another.
            auto sid = d.storeIds.find(storeName_);
            p.storeSpecificId = sid != d.storeIds.end() ? sid->second : d.id;
            for (auto& item : catalog_)
                if (item.storeProductId == p.storeSpecificId) {
                    p.availableToPurchase = item.available;
                    p.metadata = {item.title, item.description, item.currency,
                                  "¥" + std::to_string(static_cast<long long>(item.price)),
                                  item.price};
                }
            // A transaction still awaiting payment gives the product no receipt.
            for (auto& t : transactions_)
                if (t.productId == p.definitionId && !t.awaitingPayment) {
                    p.transactionID = t.id;
                    p.hasReceipt = true;
                    p.receipt = t.receipt;
                }
            any = any || p.availableToPurchase;
            controller_->products_.push_back(std::move(p));
        }
        // One available product is enough to succeed; the others stay in the list and fail when
        // bought.
        if (!any) {
            controller_.reset();
            listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        // Set before the callback so that Controller() already works inside OnInitialized, and
        // because Deliver does nothing without it.
        initialized_ = true;
        // The listener gets its controller before any redelivery. The loop after it walks a copy,
        // since a delivery answered Complete replaces transactions_ midway.
        listener_->OnInitialized(*controller_);
        // Open transactions are delivered again, as a real store does after a restart.
        for (auto& t : std::vector<Transaction>(transactions_))
            if (!t.awaitingPayment) Deliver(t.id);
    });
}

void BillingService::Purchase(Product& product, const std::string& payload) {
    // The outcome is taken before any check, so a queued one is used up even when the product is
    // unavailable or already has an open purchase.
    Outcome o = default_;
    if (!queued_.empty()) {
        o = queued_.front();
        queued_.pop_front();
    }
    // The queued functions hold the id rather than the product, because a new initialization may
    // replace the controller before they run.
    std::string productId = product.definitionId;
    auto fail = [this, productId](PurchaseFailureReason reason) {
        Later([this, productId, reason] {
            if (Product* p = controller_ ? controller_->WithID(productId) : nullptr)
                listener_->OnPurchaseFailed(*p, reason);
        });
    };
    if (!product.availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
    // Any open transaction blocks a second purchase of the product, whether it awaits payment or
    // only confirmation.
    for (auto& t : transactions_)
        if (t.productId == productId) return fail(PurchaseFailureReason::ExistingPurchasePending);
    switch (o.outcome) {
        case PurchaseOutcome::UserCancel:
            return fail(PurchaseFailureReason::UserCancelled);
        case PurchaseOutcome::Failure:
            return fail(o.reason);
        case PurchaseOutcome::Success:
        case PurchaseOutcome::Pending:
        // These three differ only in whether payment is awaited and whom they tell; each saves a
        // transaction with its receipt already made. The number advances only if Commit succeeds,
        // so a failed save leaves it for the next attempt.
        case PurchaseOutcome::Deferred: {
            // Order ids are unique across devices, as a store's are.
            std::string id = "GPA." + deviceToken_ + "-" + std::to_string(nextTransaction_);
            bool awaiting = o.outcome != PurchaseOutcome::Success;
            auto next = transactions_;
            next.push_back(Transaction{id, productId, MakeReceipt(product, id, payload), awaiting});
            // On the disk before anyone is told, so a crash cannot lose a paid purchase.
            if (!Commit(std::move(next), nextTransaction_ + 1))
                return fail(PurchaseFailureReason::Unknown);
            if (!awaiting) {
                Later([this, id] { Deliver(id); });
            } else {
                const bool deferred = o.outcome == PurchaseOutcome::Deferred;
                // Pending and Deferred both reach OnPurchaseDeferred, but only Deferred calls the
                // deferred_ hook, and does so first.
                Later([this, productId, deferred] {
                    Product* p = controller_ ? controller_->WithID(productId) : nullptr;
                    if (!p) return;
                    if (deferred && deferred_) deferred_(*p);
                    listener_->OnPurchaseDeferred(*p);
                });
            }
            return;
        }
    }
}

void BillingService::SettlePayment(const std::string& id, bool paid) {
    // A copy: the caller's text may be a transaction's own id, which the commit replaces.
    std::string transactionId = id;
    // Only a transaction still awaiting payment matches, so settling the same one twice throws.
    auto it = std::find_if(transactions_.begin(), transactions_.end(),
                           [&](auto& t) { return t.id == transactionId && t.awaitingPayment; });
    if (it == transactions_.end())
        throw std::invalid_argument("SettlePayment: no payment awaits transaction " +
                                    transactionId);
    // Copied now because a successful Commit replaces transactions_ and leaves the iterator
    // dangling.
    std::string productId = it->productId;
    auto next = transactions_;
    // The offset carries the match over to the copy: the third transaction there is the third
    // here.
    auto at = next.begin() + (it - transactions_.begin());
    if (paid)
        at->awaitingPayment = false;
    else
        next.erase(at);
    bool saved = Commit(std::move(next), nextTransaction_);
    // An unpaid transaction has been erased by now, which lets the product be bought again.
    if (saved && paid) {
        Later([this, transactionId] { Deliver(transactionId); });
        return;
    }
    // A payment whose settlement could not be kept stays open and is reported as failed.
    auto reason = saved ? PurchaseFailureReason::PaymentDeclined : PurchaseFailureReason::Unknown;
    Later([this, productId, reason] {
        if (Product* p = controller_ ? controller_->WithID(productId) : nullptr)
            listener_->OnPurchaseFailed(*p, reason);
    });
}

void BillingService::Deliver(const std::string& transactionId) {
    if (!initialized_ || !listener_) return;  // delivered at the next initialization
    // Looked up at the time of delivery, since the transaction may have been confirmed after this
    // call was queued; then there is nothing to deliver.
    auto it = std::find_if(transactions_.begin(), transactions_.end(),
                           [&](auto& t) { return t.id == transactionId; });
    if (it == transactions_.end()) return;
    Product* p = controller_->WithID(it->productId);
    // A transaction for a product the app no longer defines stays open and saved.
    if (!p) return;
    // The product is filled in before the callback, so the listener can read the receipt from it.
    p->transactionID = it->id;
    p->hasReceipt = true;
    p->receipt = it->receipt;
    // Complete closes the transaction at once. If the listener answers Pending or throws, it stays
    // open.
    if (listener_->ProcessPurchase(PurchaseEventArgs{p}) == PurchaseProcessingResult::Complete)
        Confirm(*p);
}

void BillingService::Confirm(Product& product) {
    // With no matching transaction the sizes stay equal, so nothing is written and only the
    // product's fields are cleared.
    auto next = transactions_;
    std::erase_if(next,
                  [&](auto& t) { return t.id == product.transactionID && !t.awaitingPayment; });
    // A confirmation that cannot be written leaves the transaction open on both sides: it is
    // delivered again after the next initialization.
    if (next.size() != transactions_.size() && !Commit(std::move(next), nextTransaction_)) return;
    // Cleared last, because the search above matches on this id.
    product.transactionID.clear();
    product.hasReceipt = false;
    product.receipt.clear();
}

std::string BillingService::MakeReceipt(const Product& product, const std::string& id,
                                        const std::string& payload) {
    // The purchase carries the store's product id, not the definition id, and a time in
    // milliseconds: a clock at 12.5 s is written as 12500.
    JsonWriter purchase;
    purchase.BeginObject()
        .Key("orderId")
        .String(id)
        .Key("packageName")
        .String(packageName_)
        .Key("productId")
        .String(product.storeSpecificId)
        .Key("purchaseTime")
        .Int(static_cast<std::int64_t>(runtime_.GetClock().realtime * 1000))
        .Key("purchaseState")
        .Int(0)
        .Key("developerPayload")
        .String(payload)
        .Key("purchaseToken")
        .String("token-" + id)
        .EndObject();
    // The same string is signed and embedded, so the signature covers its exact bytes. Each level
    // goes into the next as JSON text, so a reader parses the receipt, then its Payload, and
    // checks the json field before parsing that.
    std::string json = purchase.Take();
    JsonWriter inner;
    inner.BeginObject()
        .Key("json")
        .String(json)
        .Key("signature")
        .String(Sign(signingKey_, json))
        .EndObject();
    JsonWriter receipt;
    receipt.BeginObject()
        .Key("Store")
        .String(storeName_)
        .Key("TransactionID")
        .String(id)
        .Key("Payload")
        .String(inner.Take())
        .EndObject();
    return receipt.Take();
}

// Signs with the current key, so receipts made before a change of key no longer match. The json
// must be byte for byte what was signed; reformatting it breaks the match.
bool BillingService::VerifySignature(const std::string& json, const std::string& signature) const {
    return Sign(signingKey_, json) == signature;
}

void BillingService::Load() {
    std::ifstream in(TransactionsPath(), std::ios::binary);
    // On a first run there is no file, so the list stays empty and numbering starts at 1.
    if (!in) return;
    try {
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto parsed = engine::Json::Parse(text);
        auto& root = JsonFields::Object(parsed, "the file");
        // A file without this field keeps the starting number of 1; a value such as 0 or 2.5 is
        // refused.
        if (auto* next = JsonFields::Optional(root, "nextTransaction")) {
            if (!next->IsInteger() || next->AsInteger() < 1)
                throw std::runtime_error("'nextTransaction' is not a positive integer");
            nextTransaction_ = static_cast<std::uint64_t>(next->AsInteger());
        }
        for (auto& tv :
             JsonFields::List(JsonFields::Required(root, "transactions"), "transactions")) {
            auto& t = JsonFields::Object(tv, "a transaction");
            transactions_.push_back(Transaction{
                JsonFields::Text(t, "id"), JsonFields::Text(t, "productId"),
                JsonFields::Text(t, "receipt"), JsonFields::Bool(t, "awaitingPayment", false)});
        }
    } catch (const std::exception& e) {
        // Keep the unreadable file for inspection rather than overwrite paid purchases.
        throw std::runtime_error("store: cannot read " + TransactionsPath() + ": " + e.what());
    }
}

// Every change of the open transactions after loading comes through here, with the whole list
// written each time. NotDurableError is caught apart from other failures so that it still reaches
// the assignments below.
bool BillingService::Commit(std::vector<Transaction> transactions, std::uint64_t nextTransaction) {
    try {
        JsonWriter w;
        w.BeginObject()
            .Key("nextTransaction")
            .Int(static_cast<std::int64_t>(nextTransaction))
            .Key("transactions")
            .BeginArray();
        for (auto& t : transactions)
            w.BeginObject()
                .Key("id")
                .String(t.id)
                .Key("productId")
                .String(t.productId)
                .Key("receipt")
                .String(t.receipt)
                .Key("awaitingPayment")
                .Bool(t.awaitingPayment)
                .EndObject();
        w.EndArray().EndObject();
        SafeFile::WriteAtomic(TransactionsPath(), w.Text());
    } catch (const SafeFile::NotDurableError& e) {
        // The file holds the new transactions already: memory follows it, so the two agree.
        Log::Error(std::string("store: the saved transactions may not last: ") + e.what());
    } catch (const std::exception& e) {
        Log::Error(std::string("store: cannot save the transactions: ") + e.what());
        return false;
    }
    // Reached only once the file holds the new list, so a failed save leaves memory as it was.
    transactions_ = std::move(transactions);
    nextTransaction_ = nextTransaction;
    return true;
}

void BillingService::Step() {
    std::vector<std::function<void()>> batch;
    // Taking the queue first means that callbacks queued by these functions wait for the next
    // step, and that adding them cannot disturb this loop.
    batch.swap(queue_);
    for (auto& fn : batch) {
        // Each function has its own guard, so one that throws is logged and the rest of the batch
        // still runs.
        try {
            fn();
        } catch (...) {
            Log::Exception(std::current_exception(), "store callback");
        }
    }
}

}  // namespace engine
