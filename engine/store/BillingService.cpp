#include "engine/store/BillingService.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/runtime/Application.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::string Base64(const unsigned char* data, std::size_t size) {
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Sign(const std::string& key, const std::string& text) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &len))
        throw std::runtime_error("store: signing failed");
    return Base64(mac, len);
}

}  // namespace

ConfigurationBuilder& ConfigurationBuilder::AddProduct(
    std::string id, ProductType type, std::map<std::string, std::string> storeIds) {
    definitions_.push_back(Definition{std::move(id), type, std::move(storeIds)});
    return *this;
}

Product* StoreController::WithID(const std::string& definitionId) {
    for (auto& p : products_)
        if (p.definitionId == definitionId) return &p;
    return nullptr;
}

void StoreController::InitiatePurchase(Product* product, const std::string& developerPayload) {
    if (!product) throw std::invalid_argument("InitiatePurchase: no product");
    service_.Purchase(*product, developerPayload);
}

void StoreController::ConfirmPendingPurchase(Product* product) {
    if (product) service_.Confirm(*product);
}

BillingService::BillingService(Runtime& runtime) : runtime_(runtime) {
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

void BillingService::Initialize(StoreListener& listener, const ConfigurationBuilder& builder) {
    listener_ = &listener;
    Later([this, definitions = builder.Definitions()] {
        if (initFailure_) {
            listener_->OnInitializeFailed(*initFailure_);
            return;
        }
        controller_.reset(new StoreController(*this));
        bool any = false;
        for (auto& d : definitions) {
            Product p;
            p.definitionId = d.id;
            p.type = d.type;
            auto sid = d.storeIds.find(storeName_);
            p.storeSpecificId = sid != d.storeIds.end() ? sid->second : d.id;
            for (auto& item : catalog_)
                if (item.storeProductId == p.storeSpecificId) {
                    p.availableToPurchase = item.available;
                    p.metadata = {item.title, item.description, item.currency,
                                  "¥" + std::to_string(static_cast<long long>(item.price)),
                                  item.price};
                }
            for (auto& t : transactions_)
                if (t.productId == p.definitionId && !t.awaitingPayment) {
                    p.transactionID = t.id;
                    p.hasReceipt = true;
                    p.receipt = t.receipt;
                }
            any = any || p.availableToPurchase;
            controller_->products_.push_back(std::move(p));
        }
        if (!any) {
            controller_.reset();
            listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        initialized_ = true;
        listener_->OnInitialized(*controller_);
        // Open transactions are delivered again, as a real store does after a restart.
        for (auto& t : std::vector<Transaction>(transactions_))
            if (!t.awaitingPayment) Deliver(t.id);
    });
}

void BillingService::Purchase(Product& product, const std::string& payload) {
    Outcome o = default_;
    if (!queued_.empty()) {
        o = queued_.front();
        queued_.pop_front();
    }
    std::string productId = product.definitionId;
    auto fail = [this, productId](PurchaseFailureReason reason) {
        Later([this, productId, reason] {
            if (Product* p = controller_ ? controller_->WithID(productId) : nullptr)
                listener_->OnPurchaseFailed(*p, reason);
        });
    };
    if (!product.availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
    for (auto& t : transactions_)
        if (t.productId == productId) return fail(PurchaseFailureReason::ExistingPurchasePending);
    switch (o.outcome) {
        case PurchaseOutcome::UserCancel:
            return fail(PurchaseFailureReason::UserCancelled);
        case PurchaseOutcome::Failure:
            return fail(o.reason);
        case PurchaseOutcome::Success:
        case PurchaseOutcome::Pending:
        case PurchaseOutcome::Deferred: {
            std::string id = "GPA.0000-" + std::to_string(nextTransaction_++);
            bool awaiting = o.outcome != PurchaseOutcome::Success;
            transactions_.push_back(
                Transaction{id, productId, MakeReceipt(product, id, payload), awaiting});
            Save();  // before anyone is told, so a crash cannot lose a paid purchase
            if (!awaiting) {
                Later([this, id] { Deliver(id); });
            } else if (o.outcome == PurchaseOutcome::Deferred && deferred_) {
                Later([this, productId] {
                    if (Product* p = controller_->WithID(productId)) deferred_(*p);
                });
            }
            return;
        }
    }
}

void BillingService::SettlePayment(const std::string& transactionId, bool paid) {
    for (auto it = transactions_.begin(); it != transactions_.end(); ++it) {
        if (it->id != transactionId || !it->awaitingPayment) continue;
        if (paid) {
            it->awaitingPayment = false;
            Save();
            Later([this, transactionId] { Deliver(transactionId); });
        } else {
            std::string productId = it->productId;
            transactions_.erase(it);
            Save();
            Later([this, productId] {
                if (Product* p = controller_ ? controller_->WithID(productId) : nullptr)
                    listener_->OnPurchaseFailed(*p, PurchaseFailureReason::PaymentDeclined);
            });
        }
        return;
    }
    throw std::invalid_argument("SettlePayment: no payment awaits transaction " + transactionId);
}

void BillingService::Deliver(const std::string& transactionId) {
    if (!initialized_ || !listener_) return;  // delivered at the next initialization
    auto it = std::find_if(transactions_.begin(), transactions_.end(),
                           [&](auto& t) { return t.id == transactionId; });
    if (it == transactions_.end()) return;
    Product* p = controller_->WithID(it->productId);
    if (!p) return;
    p->transactionID = it->id;
    p->hasReceipt = true;
    p->receipt = it->receipt;
    if (listener_->ProcessPurchase(PurchaseEventArgs{p}) == PurchaseProcessingResult::Complete)
        Confirm(*p);
}

void BillingService::Confirm(Product& product) {
    auto before = transactions_.size();
    std::erase_if(transactions_,
                  [&](auto& t) { return t.id == product.transactionID && !t.awaitingPayment; });
    if (transactions_.size() != before) Save();
    product.transactionID.clear();
    product.hasReceipt = false;
    product.receipt.clear();
}

std::string BillingService::MakeReceipt(const Product& product, const std::string& id,
                                        const std::string& payload) {
    Json purchase = {
        {"orderId", id},
        {"packageName", packageName_},
        {"productId", product.storeSpecificId},
        {"purchaseTime", static_cast<std::int64_t>(runtime_.GetClock().realtime * 1000)},
        {"purchaseState", 0},
        {"developerPayload", payload},
        {"purchaseToken", "token-" + id}};
    std::string json = purchase.dump();
    Json inner = {{"json", json}, {"signature", Sign(signingKey_, json)}};
    Json receipt = {{"Store", storeName_}, {"TransactionID", id}, {"Payload", inner.dump()}};
    return receipt.dump();
}

bool BillingService::VerifySignature(const std::string& json, const std::string& signature) const {
    return Sign(signingKey_, json) == signature;
}

void BillingService::Load() {
    std::ifstream in(TransactionsPath());
    if (!in) return;
    try {
        Json j = Json::parse(in);
        nextTransaction_ = j.value("nextTransaction", std::uint64_t{1});
        for (auto& t : j.at("transactions"))
            transactions_.push_back(
                Transaction{t.at("id").get<std::string>(), t.at("productId").get<std::string>(),
                            t.at("receipt").get<std::string>(), t.value("awaitingPayment", false)});
    } catch (const std::exception& e) {
        // Keep the unreadable file for inspection rather than overwrite paid purchases.
        throw std::runtime_error("store: cannot read " + TransactionsPath() + ": " + e.what());
    }
}

void BillingService::Save() const {
    Json j = {{"nextTransaction", nextTransaction_}, {"transactions", Json::array()}};
    for (auto& t : transactions_)
        j["transactions"].push_back({{"id", t.id},
                                     {"productId", t.productId},
                                     {"receipt", t.receipt},
                                     {"awaitingPayment", t.awaitingPayment}});
    std::filesystem::path path(TransactionsPath());
    std::filesystem::create_directories(path.parent_path());
    std::string temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << j.dump();
        out.flush();
        if (!out) throw std::runtime_error("store: cannot write " + temp);
    }
    std::filesystem::rename(temp, path);
}

void BillingService::Step() {
    std::vector<std::function<void()>> batch;
    batch.swap(queue_);
    for (auto& fn : batch) {
        try {
            fn();
        } catch (...) {
            Log::Exception(std::current_exception(), "store callback");
        }
    }
}

}  // namespace engine
