#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/store/BillingService.h"
#include "tests/support/FaultInjection.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {

struct Listener : StoreListener {
    StoreController* controller = nullptr;
    std::vector<std::string> events;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    std::string lastReceipt;
    void OnInitialized(StoreController& c) override {
        controller = &c;
        events.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason r) override {
        events.push_back("init-failed:" + std::to_string(static_cast<int>(r)));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) override {
        events.push_back("purchased:" + e.purchasedProduct->definitionId);
        lastReceipt = e.purchasedProduct->receipt;
        return answer;
    }
    void OnPurchaseFailed(Product& p, PurchaseFailureReason r) override {
        events.push_back("failed:" + p.definitionId + ":" + std::to_string(static_cast<int>(r)));
    }
};

ConfigurationBuilder Catalogue() {
    ConfigurationBuilder b;
    b.AddProduct("gem.pack.1", ProductType::Consumable,
                 {{"GooglePlay", "gp.gem.1"}, {"AppleAppStore", "ios.gem.1"}});
    b.AddProduct("gem.pack.2", ProductType::Consumable);
    b.AddProduct("gem.pack.gone", ProductType::Consumable);
    return b;
}

void SetUpStore(BillingService& s) {
    s.SetCatalog({{"gp.gem.1", "60 gems", "", 120, "JPY", true},
                  {"gem.pack.2", "300 gems", "", 480, "JPY", true}});
}

class BillingServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<tarvik_test::TestRuntime> rt = std::make_unique<tarvik_test::TestRuntime>();
    Listener listener;
    BillingService& Store() { return Runtime::Get().Service<BillingService>(); }
    void Init() {
        SetUpStore(Store());
        Store().Initialize(listener, Catalogue());
        rt->Step();
        ASSERT_NE(listener.controller, nullptr);
    }
    void Buy(const std::string& id, const std::string& payload = "payload-1") {
        listener.controller->InitiatePurchase(listener.controller->WithID(id), payload);
        rt->Step();
    }
};

TEST_F(BillingServiceTest, CatalogueCarriesPerStoreIdsPricesAndAvailability) {
    Init();
    auto* p = listener.controller->WithID("gem.pack.1");
    EXPECT_EQ(p->storeSpecificId, "gp.gem.1");
    EXPECT_TRUE(p->availableToPurchase);
    EXPECT_DOUBLE_EQ(p->metadata.localizedPrice, 120);
    EXPECT_EQ(p->metadata.isoCurrencyCode, "JPY");
    EXPECT_FALSE(listener.controller->WithID("gem.pack.gone")->availableToPurchase);
    Buy("gem.pack.gone");
    EXPECT_EQ(listener.events.back(), "failed:gem.pack.gone:2");
}

// A store whose listing fills in while the app runs (the rows arrive after sign-in): each
// initialization reads the listing as it stands then.
TEST_F(BillingServiceTest, ACatalogueSourceIsReadAtEachInitialization) {
    std::vector<CatalogItem> listing;
    Store().SetCatalogSource([&listing] { return listing; });
    Store().Initialize(listener, Catalogue());
    rt->Step();
    EXPECT_EQ(listener.events.back(), "init-failed:1");  // nothing on sale yet
    listing = {{"gem.pack.2", "300 gems", "", 480, "JPY", true}};
    Store().Initialize(listener, Catalogue());
    rt->Step();
    ASSERT_EQ(listener.events.back(), "initialized");
    EXPECT_TRUE(listener.controller->WithID("gem.pack.2")->availableToPurchase);
    EXPECT_DOUBLE_EQ(listener.controller->WithID("gem.pack.2")->metadata.localizedPrice, 480);
    EXPECT_FALSE(listener.controller->WithID("gem.pack.1")->availableToPurchase);
}

TEST_F(BillingServiceTest, InitializationFailuresReachTheListener) {
    Store().SetInitializationFailure(InitializationFailureReason::AppNotKnown);
    Store().Initialize(listener, Catalogue());
    EXPECT_TRUE(listener.events.empty());  // callbacks come with the next frame
    rt->Step();
    EXPECT_EQ(listener.events, std::vector<std::string>{"init-failed:2"});
    Store().SetInitializationFailure(std::nullopt);
    Store().Initialize(listener, Catalogue());  // nothing in the catalogue
    rt->Step();
    EXPECT_EQ(listener.events.back(), "init-failed:1");
}

TEST_F(BillingServiceTest, SuccessGivesASignedReceiptThatStaysOpenUntilConfirmed) {
    Init();
    Buy("gem.pack.1", "dev-payload");
    ASSERT_EQ(listener.events.back(), "purchased:gem.pack.1");
    auto receipt = nlohmann::json::parse(listener.lastReceipt);
    auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    std::string json = payload.at("json");
    EXPECT_TRUE(Store().VerifySignature(json, payload.at("signature")));
    EXPECT_FALSE(Store().VerifySignature(json + " ", payload.at("signature")));
    EXPECT_EQ(nlohmann::json::parse(json).at("developerPayload"), "dev-payload");
    EXPECT_EQ(nlohmann::json::parse(json).at("productId"), "gp.gem.1");
    ASSERT_EQ(Store().OpenTransactions().size(), 1u);

    // An open transaction blocks buying the same product again.
    Buy("gem.pack.1");
    EXPECT_EQ(listener.events.back(), "failed:gem.pack.1:1");

    listener.controller->ConfirmPendingPurchase(listener.controller->WithID("gem.pack.1"));
    EXPECT_TRUE(Store().OpenTransactions().empty());
    EXPECT_FALSE(listener.controller->WithID("gem.pack.1")->hasReceipt);
}

TEST_F(BillingServiceTest, OutcomesDecidedByTheTest) {
    Init();
    listener.answer = PurchaseProcessingResult::Complete;
    Store().QueueOutcome(PurchaseOutcome::UserCancel);
    Store().QueueOutcome(PurchaseOutcome::Failure, PurchaseFailureReason::DuplicateTransaction);
    Store().QueueOutcome(PurchaseOutcome::Success);
    Buy("gem.pack.2");
    Buy("gem.pack.2");
    Buy("gem.pack.2");
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"initialized", "failed:gem.pack.2:4", "failed:gem.pack.2:6",
                                        "purchased:gem.pack.2"}));
    EXPECT_TRUE(Store().OpenTransactions().empty());  // answered Complete

    int deferred = 0;
    Store().OnDeferred([&](Product&) { ++deferred; });
    Store().QueueOutcome(PurchaseOutcome::Deferred);
    Buy("gem.pack.2");
    EXPECT_EQ(deferred, 1);
    EXPECT_EQ(listener.events.size(), 4u);
    ASSERT_EQ(Store().OpenTransactions().size(), 1u);
    Store().SettlePayment(Store().OpenTransactions()[0].id, true);
    rt->Step();
    EXPECT_EQ(listener.events.back(), "purchased:gem.pack.2");

    Store().QueueOutcome(PurchaseOutcome::Pending);
    Buy("gem.pack.1");
    Store().SettlePayment(Store().OpenTransactions()[0].id, false);
    rt->Step();
    EXPECT_EQ(listener.events.back(), "failed:gem.pack.1:5");
    EXPECT_THROW(Store().SettlePayment("nope", true), std::invalid_argument);
}

TEST_F(BillingServiceTest, OpenTransactionsSurviveARestartAndAreDeliveredAgain) {
    Init();
    Buy("gem.pack.1");
    std::string receipt = listener.lastReceipt;
    auto path = Store().TransactionsPath();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A new runtime on the same data folder stands for the next start of the app.
    auto folder = rt->DataPath();
    BillingService* first = &Store();
    {
        RuntimeOptions options;
        options.persistentDataPath = folder.string();
        Runtime next(options);
        Listener again;
        auto& store = Runtime::Get().Service<BillingService>();
        ASSERT_NE(&store, first);
        SetUpStore(store);
        store.Initialize(again, Catalogue());
        next.Step(1.0f / 60);
        ASSERT_NE(again.controller, nullptr);
        auto* p = again.controller->WithID("gem.pack.1");
        EXPECT_TRUE(p->hasReceipt);
        EXPECT_EQ(p->receipt, receipt);
        EXPECT_EQ(again.events, (std::vector<std::string>{"initialized", "purchased:gem.pack.1"}));
        again.controller->ConfirmPendingPurchase(p);
    }
    EXPECT_NE(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(path)).at("transactions").size(), 0u);
}

TEST_F(BillingServiceTest, AFailedSaveKeepsMemoryAndFileInStepAndTellsTheListener) {
    Init();
    auto path = std::filesystem::path(Store().TransactionsPath());
    auto* product = listener.controller->WithID("gem.pack.2");
    auto onDisk = [&] {
        return nlohmann::json::parse(std::ifstream(path)).at("transactions").size();
    };
    int calls = tarvik_test::CountIoCalls([&] { Buy("gem.pack.2"); });
    listener.controller->ConfirmPendingPurchase(product);
    ASSERT_GE(calls, 9);
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failing I/O call " + std::to_string(n));
        listener.events.clear();
        int seen = 0;
        {
            tarvik_test::FaultHookScope scope(
                [&](engine::SafeFile::Call) { return ++seen == n ? EIO : 0; });
            Buy("gem.pack.2");
        }
        EXPECT_EQ(onDisk(), Store().OpenTransactions().size());
        EXPECT_EQ(tarvik_test::FolderListing(path.parent_path()),
                  std::vector<std::string>{"transactions.json"});
        ASSERT_EQ(listener.events.size(), 1u);
        if (Store().OpenTransactions().empty()) {
            // Not on the disk, so not bought: the listener hears of it.
            EXPECT_EQ(listener.events[0], "failed:gem.pack.2:7");
        } else {
            // On the disk (only its folder flush failed): bought, as a restart would show.
            EXPECT_EQ(listener.events[0], "purchased:gem.pack.2");
            listener.controller->ConfirmPendingPurchase(product);
        }
    }

    // A confirmation that cannot be written leaves the transaction open on both sides.
    Buy("gem.pack.2");
    {
        tarvik_test::FaultHookScope scope([](engine::SafeFile::Call c) {
            return c == engine::SafeFile::Call::Write ? ENOSPC : 0;
        });
        listener.controller->ConfirmPendingPurchase(product);
    }
    EXPECT_EQ(Store().OpenTransactions().size(), 1u);
    EXPECT_EQ(onDisk(), 1u);
    EXPECT_TRUE(product->hasReceipt);
    listener.controller->ConfirmPendingPurchase(product);
    EXPECT_EQ(onDisk(), 0u);
}

}  // namespace
