// The gem purchase entry over the store stand-in and the fake game server: a paid purchase
// that was never credited is redeemed before the gem shop opens.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/sdk/Sdk.h"
#include "engine/store/BillingService.h"
#include "framework/purchase/Purchaser.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "game/bridges/AttributionHelper.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shop/PurchaseManager.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/support/ClientHarness.h"
#include "tests/support/FakeGameServer.h"

namespace {

using Tarvik::PurchaseManager;
using Kind = tarvik_test::FakeGameServer::FaultKind;

// The number after the last dot is the gem shop id sent to the server, here 3.
constexpr const char* kPack = "example.tarvik.client.gem.pack.3";
// Its ending is not a number, so no id can be read from it, although a row for the product exists.
constexpr const char* kNoNumberPack = "example.tarvik.client.gem.pack.large";
// Sold by the server, but the client holds no row of it.
constexpr const char* kUnlistedPack = "example.tarvik.client.gem.pack.2";
constexpr const char* kEndedPack = "example.tarvik.client.gem.pack.5";

// Runs the purchase entry against a recording store and a fake server, so a test can compare what
// the store holds open, what the server was asked and what the player sees.
class PurchaseFlow : public ::testing::Test {
protected:
    void SetUp() override {
        Vornex::ServerTime::Reset();
        // A fixed date inside 2000 to 2099 keeps packs 3 and 4 on sale, and it lies past the end
        // of pack 5 in 2001.
        Vornex::ServerTime::Initialize(Vornex::DateTime(2024, 5, 10, 12, 0, 0));
        client.StartAt("Home");
        // Sends the API calls to this test's own server, whose record the tests read.
        Tarvik::ApiManager::OverrideBaseUrl(server.BaseUrl());
        // The account the replies carry has chosen its age group too.
        server.EditWorld([](engine::JsonDict& world) {
            auto& rows = *world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList();
            rows.front().AsDict()->Set("ageGroup", std::int64_t{2});
        });

        Tarvik::UserBasicInfoRepository::Insert(
            engine::JsonDict{{"id", 1}, {"userId", 5}, {"ageGroup", 2}});
        // The rows differ only in id, product and end date. The price of 120 is the amount the
        // revenue checks expect.
        auto pack = [](std::int64_t id, const char* product, const char* end) {
            Tarvik::MasterGemShopRepository::Insert(
                engine::JsonDict{{"id", id},
                                 {"price", 120},
                                 {"productId", std::string(product)},
                                 {"startDate", "2000/01/01 00:00:00"},
                                 {"endDate", std::string(end)}});
        };
        pack(3, kPack, "2099/01/01 00:00:00");
        pack(4, kNoNumberPack, "2099/01/01 00:00:00");
        pack(5, kEndedPack, "2001/01/01 00:00:00");
        std::vector<engine::CatalogItem> catalog;
        // The store sells all four packs, the ended and the unlisted one too, so a payment can
        // exist for a pack that the client has no current row for.
        for (const char* id : {kPack, kNoNumberPack, kEndedPack, kUnlistedPack})
            catalog.push_back({id, "幻金石", "", 120});
        Store().SetCatalog(catalog);
        Vornex::Purchase::PurchaseSettings settings;
        for (const char* id : {kPack, kNoNumberPack, kEndedPack, kUnlistedPack})
            settings.consumableProductInfos.push_back({id, "", ""});
        Vornex::Purchase::Purchaser::Instance().SetSettings(settings);
    }
    // The clock is static and outlives the fixture, so the fixed date must not reach the next
    // test.
    void TearDown() override { Vornex::ServerTime::Reset(); }

    // The cast to a reference throws when another kind of SDK is installed, so a wrong set-up
    // fails at once. The same holds for Offerwall below.
    static engine::RecordingAttributionSdk& Attribution() {
        return dynamic_cast<engine::RecordingAttributionSdk&>(engine::Sdk::Attribution());
    }
    static engine::RecordingOfferwallSdk& Offerwall() {
        return dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
    }
    // Counts only events whose first argument is the revenue token, so other tracking does not
    // disturb the checks for zero.
    static std::size_t RevenueEvents() {
        std::size_t n = 0;
        for (const auto& call : Attribution().CallsOf("TrackEvent"))
            n += call.args.front() == Tarvik::AttributionHelper::kGemPurchaseRevenueToken;
        return n;
    }
    static engine::BillingService& Store() {
        return engine::Runtime::Get().Service<engine::BillingService>();
    }
    // The screen name can change before the transition ends, so both are awaited. Returns false
    // when the wait runs out.
    bool OnGemShop() {
        return client.RunUntil(
            [this] {
                return client.CurrentScreen() == "CommonGem" &&
                       !Vornex::LevelManager::IsTransitioningLevel();
            },
            4000);
    }
    // Waits until the sub-level is gone, so that the next entry starts from the screen below.
    void CloseGemShop() {
        Vornex::LevelManager::PopAllSubLevel(false);
        client.RunUntil([this] { return client.SubLevelCount() == 0; }, 400);
    }
    // A purchase the store took payment for, left open as an uncredited one.
    void PaidButNotCredited(const char* product) {
        // The first entry has nothing to redeem and serves to bring up the store controller. The
        // purchase is then started on the controller itself with the gem shop closed, so nothing
        // credits it and its transaction stays open.
        PurchaseManager::Initialize(true);
        ASSERT_TRUE(OnGemShop());
        CloseGemShop();
        auto* controller = Store().Controller();
        ASSERT_NE(controller, nullptr);
        controller->InitiatePurchase(controller->WithID(product), "payload-1");
        client.StepFrames(3);
        // A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_EQ(Store().OpenTransactions().size(), 1u);
    }
    // Null when no dialog came in time. An open dialog ends the wait at once, so an earlier one
    // has to be closed before the next is awaited.
    Vornex::AlertDialog* WaitForDialog() {
        client.RunUntil([this] { return client.TopDialog() != nullptr; }, 20000);
        client.StepFrames(2);
        return client.TopDialog();
    }

    tarvik_test::ClientHarness client;
    tarvik_test::FakeGameServer server;
};

// The plain entry, on which PaidButNotCredited also relies for its first step.
TEST_F(PurchaseFlow, WithNothingPendingTheGemShopOpensWithoutACall) {
    PurchaseManager::Initialize(true);
    ASSERT_TRUE(OnGemShop());
    EXPECT_TRUE(server.Calls().empty());
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
    EXPECT_EQ(client.TopDialog(), nullptr);
}

TEST_F(PurchaseFlow, APaidPurchaseIsCreditedConfirmedAndShownBeforeTheGemShop) {
    PaidButNotCredited(kPack);
    // This second entry finds the open transaction and redeems it before it shows the gem shop.
    PurchaseManager::Initialize(true);
    auto* result = WaitForDialog();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(client.TitleOf(*result), PurchaseManager::kResultTitle);
    ASSERT_EQ(server.CallsOf("BuyGem").size(), 1u);
    engine::JsonDict data = server.CallsOf("BuyGem").front().Data();
    EXPECT_EQ(data.Find("ProductId")->AsString(), kPack);
    EXPECT_EQ(data.Find("GemShopId")->AsInteger(), 3);
    // Keys are matched letter for letter, so they are written here just as the request writes
    // them.
    const std::string receipt = data.Find("Reciept")->AsString();
    EXPECT_FALSE(receipt.empty());
    // A backslash would mean that JSON escapes were left in the receipt.
    EXPECT_EQ(receipt.find('\\'), std::string::npos);
    // The signature covers the text of the purchase info, so a change to either on the way to the
    // server fails this check.
    EXPECT_TRUE(Store().VerifySignature(data.Find("PurchaceInfo")->AsString(),
                                        data.Find("Signature")->AsString()));
    // Closed at the store only once the server has credited it.
    EXPECT_TRUE(Store().OpenTransactions().empty());
    // The credit is reported once to attribution and analytics, at the row's price in yen.
    const std::vector<engine::SdkCall> revenue{
        {"TrackEvent", {Tarvik::AttributionHelper::kGemPurchaseRevenueToken, "120.000000", "JPY"}}};
    // Comparing the whole list also catches a second event. The price has six decimals, so 120 is
    // sent as 120.000000.
    EXPECT_EQ(Attribution().CallsOf("TrackEvent"), revenue);
    // The order of arguments differs between the two SDKs: here the currency comes before the
    // amount.
    const std::vector<engine::SdkCall> purchase{{"TrackPurchase", {kPack, "JPY", "120.000000"}}};
    EXPECT_EQ(Offerwall().CallsOf("TrackPurchase"), purchase);

    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(OnGemShop());
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
}

TEST_F(PurchaseFlow, TheServersAnswerDecidesWhetherTheStoreTransactionCloses) {
    struct Case {
        const char* name;
        Kind kind;
        int code;
        bool closed;
        bool gemShop;
        bool dialog;
    };
    // The recorders count on from case to case, and the refused case is credited in the end. It
    // has to stay last, since a later case would find one revenue event where it expects none.
    const Case cases[] = {
        // Credited before: closed, and the shop opens without a word.
        {"already received", Kind::ResultCode, 50, true, true, false},
        // Refused: the reply's message; stays open for the next entry, no shop.
        {"refused", Kind::ResultCode, 18, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaidButNotCredited(kPack);
        // The fault answers a single call, so the redeeming entry at the end of the loop gets a
        // normal reply before the faults are cleared.
        server.InjectFault("BuyGem", {c.kind, c.code});
        PurchaseManager::Initialize(true);
        client.RunUntil([&] { return server.CallsOf("BuyGem").size() > 0; }, 4000);
        // The reply comes back over loopback: wait for its handling, not for a frame count.
        client.RunUntil([] { return Vornex::LevelManager::GetActiveEventSystem(); }, 4000);
        if (c.gemShop) client.RunUntil([&] { return client.CurrentScreen() == "CommonGem"; }, 4000);
        // Gives a late dialog or screen time to appear, since the checks below also prove that
        // some things did not happen.
        client.StepFrames(30);
        EXPECT_EQ(Store().OpenTransactions().empty(), c.closed);
        // Not credited by this call: no revenue.
        EXPECT_EQ(RevenueEvents(), 0u);
        EXPECT_TRUE(Offerwall().CallsOf("TrackPurchase").empty());
        if (c.gemShop) {
            EXPECT_TRUE(OnGemShop());
        }
        // Compared in both directions: the refused case must not have reached the gem shop.
        EXPECT_EQ(client.CurrentScreen() == "CommonGem", c.gemShop);
        EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
        EXPECT_EQ(client.OpenDialogs().size(), c.dialog ? 1u : 0u);
        if (c.dialog) {
            EXPECT_EQ(client.TitleOf(*client.TopDialog()), "確 認");
        }
        while (auto* dialog = client.TopDialog()) dialog->Dismiss();
        client.StepFrames(30);
        CloseGemShop();
        // What stayed open is redeemed by the next entry.
        if (!c.closed) {
            PurchaseManager::Initialize(true);
            ASSERT_NE(WaitForDialog(), nullptr);
            ASSERT_TRUE(client.PressDialogButton(1));
            ASSERT_TRUE(OnGemShop());
            CloseGemShop();
        }
        EXPECT_TRUE(Store().OpenTransactions().empty());
        server.ClearFaults();
    }
}

// A failed request must leave the transaction open, because the retry sends the same purchase
// again.
TEST_F(PurchaseFlow, ALostReplyOffersTheRetryAndTheRetryCredits) {
    PaidButNotCredited(kPack);
    server.InjectFault("BuyGem", {Kind::Status500});
    PurchaseManager::Initialize(true);
    auto* retry = WaitForDialog();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(client.TitleOf(*retry), "リトライ");
    EXPECT_EQ(Store().OpenTransactions().size(), 1u);
    ASSERT_TRUE(client.PressDialogButton(1));
    auto* result = WaitForDialog();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(client.TitleOf(*result), PurchaseManager::kResultTitle);
    // The failed call and the retry, one each.
    EXPECT_EQ(server.CallsOf("BuyGem").size(), 2u);
    EXPECT_TRUE(Store().OpenTransactions().empty());
}

TEST_F(PurchaseFlow, APaidPackTheClientCannotSellIsStillCreditedOnce) {
    // The id is the whole part after the last dot, or the whole text when there is no dot. The
    // part must be entirely a number: "a.3x" gives 0 and not 3.
    EXPECT_EQ(PurchaseManager::GemShopIdOf(kPack), 3);
    EXPECT_EQ(PurchaseManager::GemShopIdOf(kNoNumberPack), 0);
    EXPECT_EQ(PurchaseManager::GemShopIdOf("12"), 12);
    EXPECT_EQ(PurchaseManager::GemShopIdOf("a.3x"), 0);
    struct Case {
        const char* name;
        const char* product;
        std::int64_t gemShopId;
    };
    // The client's row is gone (the number names no row it holds) or out of its period: the
    // player paid, so the server is asked and credits from the receipt.
    for (Case c : {Case{"row missing", kUnlistedPack, 2}, Case{"period over", kEndedPack, 5}}) {
        SCOPED_TRACE(c.name);
        // The server's record grows over both cases, so the new call is counted from here.
        const std::size_t callsBefore = server.CallsOf("BuyGem").size();
        PaidButNotCredited(c.product);
        PurchaseManager::Initialize(true);
        auto* dialog = WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(client.TitleOf(*dialog), PurchaseManager::kResultTitle);
        ASSERT_EQ(server.CallsOf("BuyGem").size(), callsBefore + 1);
        // Pack 2 has no row on the client and 2 is sent all the same, so the id comes from the
        // product name and not from a lookup.
        EXPECT_EQ(server.CallsOf("BuyGem").back().Data().Find("GemShopId")->AsInteger(),
                  c.gemShopId);
        EXPECT_TRUE(Store().OpenTransactions().empty());
        // Closing the result and then the gem shop leaves no dialog or sub-level in the way of the
        // next case.
        ASSERT_TRUE(client.PressDialogButton(1));
        ASSERT_TRUE(OnGemShop());
        CloseGemShop();
    }
}

}  // namespace
