// The store wrapper over the store stand-in: the pending record, the purchases it reports and
// refuses, and confirmation only on the game's word.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/BillingService.h"
#include "framework/purchase/PurchaseExtensions.h"
#include "framework/purchase/Purchaser.h"
#include "tests/support/ClientHarness.h"

namespace {

using Vornex::Purchase::PurchaseErrorType;
using Vornex::Purchase::Purchaser;

// Two products, so that one purchase can be left unconfirmed while the other is bought.
constexpr const char* kPack = "example.tarvik.client.gem.pack.1";
constexpr const char* kOther = "example.tarvik.client.gem.pack.2";

// What the listeners heard.
struct Heard : Vornex::Purchase::ProcessPurchaseListener,
               Vornex::Purchase::InitializePurchaseListener {
    int initialized = 0;
    // Stays empty unless a start fails, so a test can tell silence from a reported type.
    std::optional<PurchaseErrorType> initFailed;
    std::vector<std::string> purchased;
    std::vector<PurchaseErrorType> failed;
    int deferred = 0;
    engine::Task DidPurchaseInitialize() override {
        ++initialized;
        return {};
    }
    engine::Task OnInitializedFailed(PurchaseErrorType type) override {
        initFailed = type;
        return {};
    }
    engine::Task DidProcessPurchase(Vornex::Purchase::PurchaseEvent e) override {
        purchased.push_back(e.purchasedProduct.definitionId);
        return {};
    }
    // The product is dropped: some refusals concern an empty or unknown id, and the type alone
    // tells the cases apart.
    engine::Task OnPurchaseFailed(engine::Product, PurchaseErrorType type) override {
        failed.push_back(type);
        return {};
    }
    engine::Task OnPurchaseDeferred(engine::Product) override {
        ++deferred;
        return {};
    }
};

class PurchaserTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.StartAt("Home");
        // The same two ids go to the store's catalogue and to the purchaser's settings, so both
        // sides know each product before a start.
        Store().SetCatalog({{kPack, "幻金石", "", 120}, {kOther, "幻金石", "", 480}});
        Purchaser::Instance().SetSettings({{{kPack, "", ""}, {kOther, "", ""}}, {}, {}});
    }
    static engine::BillingService& Store() {
        return engine::Runtime::Get().Service<engine::BillingService>();
    }
    void Initialize() {
        // May be called again within a test to act as a new start with the same listener. The
        // three frames let the answer arrive before the caller checks it.
        Purchaser::Instance().InitializePurchasing(heard);
        client.StepFrames(3);
    }
    // The default payload is not empty because an empty one is refused with EmptyDeveloperPayload
    // before anything is bought.
    void Buy(const std::string& product, const std::string& payload = "payload") {
        Purchaser::Instance().BuyProduct(product, payload, heard);
        client.StepFrames(3);
    }
    tarvik_test::ClientHarness client;
    // Replaced by a new object for each row of the failure table, so what it recorded belongs to
    // one case.
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

TEST_F(PurchaserTest, APurchaseStaysPendingUntilConfirmedAndComesBackAfterAStart) {
    Initialize();
    ASSERT_EQ(heard->initialized, 1);
    Buy(kPack);
    ASSERT_EQ(heard->purchased, std::vector<std::string>{kPack});
    // Kept past the second start below, so the confirmation is made with the product as the first
    // start recorded it.
    auto pending = Purchaser::Instance().GetPendingProductList();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_FALSE(Vornex::Purchase::PurchaseExtensions::GetJson(pending.front()).empty());
    // The JSON and the signature are read from the same product and must match as a pair for the
    // store to accept them.
    EXPECT_TRUE(Store().VerifySignature(
        Vornex::Purchase::PurchaseExtensions::GetJson(pending.front()),
        Vornex::Purchase::PurchaseExtensions::GetSignature(pending.front())));
    EXPECT_EQ(Store().OpenTransactions().size(), 1u);

    // A new start rebuilds the record from the store: the unconfirmed purchase is there again,
    // and the store's repeat delivery is only recorded, never handed to a listener.
    Initialize();
    // One, not two: the second start must not add the same purchase beside the first record. The
    // listener's count also stays at one, although the same object was passed to both starts.
    EXPECT_EQ(Purchaser::Instance().GetPendingProductList().size(), 1u);
    EXPECT_EQ(heard->purchased.size(), 1u);

    // Confirming has to clear both sides, the purchaser's record and the store's open transaction.
    // If either were left, the purchase would still look unfinished there.
    Purchaser::ConfirmPendingPurchase(pending.front());
    EXPECT_TRUE(Purchaser::Instance().GetPendingProductList().empty());
    EXPECT_TRUE(Store().OpenTransactions().empty());
}

TEST_F(PurchaserTest, ANewPurchaseWhileAnotherIsPendingStillReachesItsListener) {
    Initialize();
    Buy(kPack);
    Buy(kOther);
    // Comparing whole vectors also fixes the order and rules out a repeated delivery of the first
    // product when the second one is bought.
    EXPECT_EQ(heard->purchased, (std::vector<std::string>{kPack, kOther}));
    EXPECT_EQ(Purchaser::Instance().GetPendingProductList().size(), 2u);
}

TEST_F(PurchaserTest, EveryPurchaseThatCannotStartOrFailsIsReported) {
    struct Case {
        const char* name;
        bool initialized;
        std::string product, payload;
        // Set only where the store itself has to fail the purchase. With nullopt no outcome is
        // queued, and the refusal comes from the state or the arguments.
        std::optional<engine::PurchaseFailureReason> storeFails;
        PurchaseErrorType type;
    };
    // The uninitialized row has to stay first. Purchaser is one shared instance and the rows after
    // it start it, with nothing in the loop to undo that.
    const Case cases[] = {
        {"not initialized", false, kPack, "p", std::nullopt, PurchaseErrorType::NotInitialized},
        {"no product id", true, "", "p", std::nullopt, PurchaseErrorType::EmptyProductId},
        {"no payload", true, kPack, "", std::nullopt, PurchaseErrorType::EmptyDeveloperPayload},
        {"unknown product", true, "nope", "p", std::nullopt,
         PurchaseErrorType::NotPurchasingAndNotAvailableForPurchase},
        {"cancelled", true, kPack, "p", engine::PurchaseFailureReason::UserCancelled,
         PurchaseErrorType::UserCancelled},
        {"declined", true, kPack, "p", engine::PurchaseFailureReason::PaymentDeclined,
         PurchaseErrorType::PaymentDeclined},
        {"duplicate", true, kPack, "p", engine::PurchaseFailureReason::DuplicateTransaction,
         PurchaseErrorType::DuplicateTransaction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard = std::make_shared<Heard>();
        if (c.initialized) Initialize();
        // Queued after the start and just before the purchase that is meant to meet it.
        if (c.storeFails) Store().QueueOutcome(engine::PurchaseOutcome::Failure, *c.storeFails);
        Buy(c.product, c.payload);
        // Exactly one report: a failure told twice, or told with a second type, breaks the
        // equality as much as a missing one.
        EXPECT_EQ(heard->failed, std::vector<PurchaseErrorType>{c.type});
        EXPECT_TRUE(heard->purchased.empty());
        EXPECT_TRUE(Store().OpenTransactions().empty());
    }
}

TEST_F(PurchaserTest, AnAwaitedPaymentIsToldAndRecordedOnlyOncePaid) {
    Initialize();
    Store().QueueOutcome(engine::PurchaseOutcome::Deferred);
    Buy(kPack);
    EXPECT_EQ(heard->deferred, 1);
    EXPECT_TRUE(Purchaser::Instance().GetPendingProductList().empty());
    // The awaited payment is already an open transaction in the store while the purchaser's
    // pending list is still empty, which is why its id can be taken from there.
    Store().SettlePayment(Store().OpenTransactions().front().id, true);
    client.StepFrames(3);
    // Paid later: recorded for the next redemption, not handed to the finished listener.
    EXPECT_TRUE(heard->purchased.empty());
    EXPECT_EQ(Purchaser::Instance().GetPendingProductList().size(), 1u);
}

TEST_F(PurchaserTest, AFailedStartIsReportedWithItsType) {
    // Set before Initialize, since the start is what meets the failure.
    Store().SetInitializationFailure(engine::InitializationFailureReason::AppNotKnown);
    Initialize();
    EXPECT_EQ(heard->initFailed, PurchaseErrorType::AppNotKnown);
    EXPECT_FALSE(Purchaser::Instance().IsInitialized());
    // Empty even though the catalogue and the settings hold two products: a failed start exposes
    // none of them.
    EXPECT_TRUE(Purchaser::Instance().GetProductList().empty());
}

}  // namespace
