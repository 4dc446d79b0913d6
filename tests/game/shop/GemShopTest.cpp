// The gem shop over the store stand-in and the fake game server: what it lists and how a tap
// on a pack ends, for every age bracket and every way the store or the server answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/ScrollRect.h"

#include "game/shop/CommonGemPresenter.h"
#include "game/shop/GemPurchase.h"
#include "game/shop/GemShopData.h"
#include "game/shop/PurchaseManager.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using tarvik_test::FakeGameServer;
using Kind = FakeGameServer::FaultKind;

// The last part of a product id is the pack's number in the shop table: pack.3 is row 3. The
// amounts beside these names are relied on below, such as the 60 gems of the small pack.
constexpr const char* kSmall = "example.tarvik.client.gem.pack.1";    // 60 paid, ￥120
constexpr const char* kLimited = "example.tarvik.client.gem.pack.3";  // 150+150, 3 a player
constexpr const char* kLarge = "example.tarvik.client.gem.pack.4";    // 5000+1000, ￥9,800
// Item ids under which the server keeps the two gem balances; a purchase is judged by the paid
// one.
constexpr std::int64_t kFree = 90101;
constexpr std::int64_t kPaid = 90102;

class GemShop : public tarvik_test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Group 3 is the bracket for which no monthly check is asked, so tests that are not about
        // age start without that extra call.
        SetAccount("ageGroup", 3);
    }
    Tarvik::CommonGemPresenter* OpenGemShop() {
        // Goes in through the purchase manager, as a player's entry does, so unfinished purchases
        // are dealt with before the shop appears.
        Tarvik::PurchaseManager::Initialize(true);
        // Null means that the shop did not come up; callers check for it before they use the
        // presenter.
        if (!OnScreen("CommonGem")) return nullptr;
        client->StepFrames(2);
        return Presenter<Tarvik::CommonGemPresenter>();
    }
    // Finds a cell by product and passes over empty cells and cells without data. Null means the
    // pack is not listed, which one test expects.
    Tarvik::GemProductCellView* CellOf(Tarvik::CommonGemPresenter* shop, const char* product) {
        for (const auto& cell : shop->Cells())
            if (cell && cell->GemShopInfo() && cell->GemShopInfo()->ProductId() == product)
                return cell.Get();
        return nullptr;
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // to its own expectations.
    void Buy(const char* product) {
        auto* shop = OpenGemShop();
        ASSERT_NE(shop, nullptr);
        auto* cell = CellOf(shop, product);
        ASSERT_NE(cell, nullptr) << product;
        // The last pack sits below the list's fold: scroll it into view first.
        if (cell == shop->Cells().back().Get())
            if (auto* scroll = shop->GetNode()->GetComponentInChildren<engine::ScrollRect>())
                scroll->SetVerticalNormalizedPosition(0);
        // Lets the new scroll position take effect before the button is tapped.
        client->StepFrames(2);
        TapButton(cell->button.Get());
    }
};

TEST_F(GemShop, ListsThePacksOnSaleByPriorityWithTheirTimeAndPurchasesLeft) {
    // Pack 3 bought once (3 allowed), pack 2 bought out would have to be limited: it is not.
    server.EditWorld([](engine::JsonDict& world) {
        // Replaces the whole purchase table with one row: pack 3, bought once.
        world.Find("tables")->AsDict()->Set(
            "userGemShop", engine::JsonList{engine::JsonDict{
                               {"id", 1}, {"gemShopId", 3}, {"purchaseQuantity", 1}}});
    });
    // The edit changes only the server's world; the account is loaded again so that the client
    // sees it before the shop opens.
    LoadAccount();
    auto* shop = OpenGemShop();
    ASSERT_NE(shop, nullptr);
    // Priority 20 first, then the two of priority 10 in table order, then 5; pack 5 ended.
    std::vector<std::int64_t> ids;
    for (const auto& row : shop->MasterGemShopList()) ids.push_back(row->Id());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 1, 2, 4}));
    ASSERT_EQ(shop->Cells().size(), 4u);
    auto* limited = CellOf(shop, kLimited);
    ASSERT_NE(limited, nullptr);
    // 3 allowed less 1 bought leaves 2.
    EXPECT_EQ(limited->buyableCountText->GetText(), "あと2回");
    EXPECT_TRUE(limited->buyableCount->ActiveSelf());
    EXPECT_TRUE(limited->limitTime->ActiveSelf());
    EXPECT_EQ(limited->limitTimeText->GetText(), "あと21日");
    // The limited pack's two parts together, 150 + 150.
    EXPECT_EQ(limited->totalCurrencyText->GetText(), "300");
    auto* large = CellOf(shop, kLarge);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->currencyPriceText->GetText(), "￥9,800");
    // A pack without a purchase limit or a displayed end time hides both areas and does not show
    // empty ones.
    EXPECT_FALSE(large->buyableCount->ActiveSelf());
    EXPECT_FALSE(large->limitTime->ActiveSelf());
    EXPECT_EQ(shop->totalFreeCurrencyText->GetText(), "250");
    EXPECT_EQ(shop->totalPaidCurrencyText->GetText(), "50");
    EXPECT_FALSE(shop->emptyText->ActiveSelf());

    // Bought out: no longer listed.
    server.EditWorld([](engine::JsonDict& world) {
        // The purchased quantity now equals the limit of 3, so nothing is left to buy.
        world.Find("tables")->AsDict()->Set(
            "userGemShop", engine::JsonList{engine::JsonDict{
                               {"id", 1}, {"gemShopId", 3}, {"purchaseQuantity", 3}}});
    });
    LoadAccount();
    client->StepFrames(1);
    // Refreshes the shop that is already open, so the same presenter must drop the cell itself.
    // The account was loaded first, since the refresh draws on it.
    Vornex::LevelManager::Get().StartCoroutine(Vornex::LevelManager::RefreshAllView());
    client->StepFrames(5);
    EXPECT_EQ(CellOf(shop, kLimited), nullptr);
    EXPECT_EQ(shop->Cells().size(), 3u);
}

// The time left is shown for the packs whose row asks for it; a pack on sale for good must not
// ask, or the player reads a count of tens of thousands of days.
TEST_F(GemShop, EveryPackOnSaleThatShowsItsTimeEndsWithinAYear) {
    // Ticks are 100 ns, so a second has 10,000,000 of them. The year comes to 315,360,000,000,000
    // ticks, which needs the 64-bit arithmetic the LL forces.
    constexpr std::int64_t kYear = 365LL * 86400 * 10'000'000;
    for (const auto& value : tarvik_test::MasterRows("GemShop")) {
        const engine::JsonDict& row = *value.AsDict();
        const auto start = Vornex::DateTime::Parse(row.Find("startDate")->AsString());
        const auto end = Vornex::DateTime::Parse(row.Find("endDate")->AsString());
        // Passes over packs that show no time and those not on sale now. The start counts as on
        // sale and the end does not: a pack ending exactly at kNow is skipped.
        if (!row.Find("isDisplayTime")->AsBool() || kNow < start || end <= kNow) continue;
        EXPECT_LE(end.TicksSince(kNow), kYear) << "pack " << row.Find("id")->AsInteger();
    }
}

TEST_F(GemShop, WithoutAStoreCatalogueNoPackIsListed) {
    // Emptied before Initialize, which is the call that asks the store what it can sell.
    Store().SetCatalog({});
    Tarvik::PurchaseManager::Initialize(true);
    // The store has nothing to sell: its start fails and the entry says so.
    EXPECT_EQ(TopTitle(), Tarvik::PurchaseManager::kErrorTitle);
    // A failed start must still give control back to the player.
    EXPECT_TRUE(InputOn());
    EXPECT_NE(client->CurrentScreen(), "CommonGem");
}

TEST_F(GemShop, TheTimeLeftCountsDaysThenHoursThenMinutes) {
    const Vornex::DateTime now(2024, 5, 10, 12, 0, 0);
    struct Case {
        double secondsLeft;
        const char* text;
    };
    // The largest unit that fits is shown and the rest is cut off: 25 hours give 1 day and 2.5
    // hours give 2 hours. Minutes take two digits, so 5 becomes 05. The last case lies 30 minutes
    // in the past and reads like 30 minutes ahead.
    for (Case c :
         {Case{25 * 3600.0, "あと1日"}, Case{2.5 * 3600, "あと2時間"}, Case{45 * 60.0, "あと45分"},
          Case{5 * 60.0, "あと05分"}, Case{-30 * 60.0, "あと30分"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tarvik::GemShopData::LeftTimeToString(now.AddSeconds(c.secondsLeft), now),
                  c.text);
    }
    EXPECT_EQ(Tarvik::GemShopData::GemShopIdOfProduct("example.tarvik.client.gem.pack.3"), 3);
    // 0 stands for no pack: here the last part is not a number, and in the next line the id has
    // too few parts.
    EXPECT_EQ(Tarvik::GemShopData::GemShopIdOfProduct("a.b.c.d.e.x"), 0);
    EXPECT_EQ(Tarvik::GemShopData::GemShopIdOfProduct("a.b.c"), 0);
}

TEST_F(GemShop, EachAgeBracketBuysWithinItsMonthlyLimit) {
    struct Case {
        const char* name;
        std::int64_t ageGroup;
        const char* product;
        bool checked;   // the monthly check is asked
        bool credited;  // else the age-limit dialog
    };
    // The large pack costs 9,800 and the small one 120, so with a limit of 5,000 the youngest
    // bracket can buy only the small one.
    const Case cases[] = {
        {"20 and over", 3, kLarge, false, true},
        {"16 to 19", 2, kLarge, true, true},
        {"15 and under, within 5,000", 1, kSmall, true, true},
        {"15 and under, over 5,000", 1, kLarge, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client is new for each case, but the server keeps its call history and balances.
        // That is why the counts and the paid gems below are compared with values taken
        // beforehand.
        StartClient();
        // Each bracket starts the month with nothing spent.
        server.EditWorld([](engine::JsonDict& world) { world.Erase("shopBook"); });
        SetAccount("ageGroup", c.ageGroup);
        const auto checksBefore = server.CallsOf("CheckAvailableGemShop").size();
        const auto paidBefore = ServerItem(kPaid);
        Buy(c.product);
        const std::string title = TopTitle();
        // The difference has to be exactly 0 or 1: the oldest bracket is not checked at all, and
        // the others are asked once per purchase.
        EXPECT_EQ(server.CallsOf("CheckAvailableGemShop").size() - checksBefore,
                  c.checked ? 1u : 0u);
        if (c.credited) {
            EXPECT_EQ(title, Tarvik::PurchaseManager::kResultTitle);
            EXPECT_GT(ServerItem(kPaid), paidBefore);
            // The balance the client holds must match the server's, so the credit has also reached
            // the client.
            EXPECT_EQ(Tarvik::UserItemRepository::PaidGemQuantity(), ServerItem(kPaid));
        } else {
            EXPECT_EQ(title, Tarvik::GemPurchase::kAgeLimitTitle);
            // The refusal must come without any change to the paid balance.
            EXPECT_EQ(ServerItem(kPaid), paidBefore);
        }
        // Confirmed at the store only after the credit; nothing stays open either way.
        EXPECT_TRUE(Store().OpenTransactions().empty());
        // No transaction id or receipt reaches the log.
        for (const auto& lines : {client->log.Errors(), client->log.Warnings()})
            for (const std::string& line : lines) {
                EXPECT_EQ(line.find("GPA."), std::string::npos) << line;
                EXPECT_EQ(line.find("Payload"), std::string::npos) << line;
            }
        EXPECT_TRUE(InputOn());
        ASSERT_TRUE(client->PressDialogButton(1));
        client->StepFrames(30);
    }
}

TEST_F(GemShop, ACancelKeepsTheShopAFailureClosesItAndNeitherLeavesInputOff) {
    SetAccount("ageGroup", 3);
    struct Case {
        const char* name;
        engine::PurchaseOutcome outcome;
        engine::PurchaseFailureReason reason;
        const char* title;
        bool shopStays;
    };
    const Case cases[] = {
        {"cancelled", engine::PurchaseOutcome::UserCancel,
         engine::PurchaseFailureReason::UserCancelled, Tarvik::GemPurchase::kConfirmTitle, true},
        {"declined", engine::PurchaseOutcome::Failure,
         engine::PurchaseFailureReason::PaymentDeclined, Tarvik::GemPurchase::kFailedTitle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queued before the tap, because the purchase started by Buy takes this outcome.
        Store().QueueOutcome(c.outcome, c.reason);
        Buy(kSmall);
        EXPECT_EQ(TopTitle(), c.title) << client->MessageOf(*client->TopDialog());
        EXPECT_TRUE(InputOn());
        // No payment went through in either case, so the server must not be asked for a credit.
        EXPECT_TRUE(server.CallsOf("BuyGem").empty());
        ASSERT_TRUE(client->PressDialogButton(1));
        // Closing the dialog may start a change of screen; the current screen is read only after
        // that has ended.
        client->RunUntil([&] { return !Vornex::LevelManager::IsTransitioningLevel(); });
        client->StepFrames(30);
        EXPECT_EQ(client->CurrentScreen() == "CommonGem", c.shopStays);
        // Clears the stack so that the next case opens the shop from the same place, whichever way
        // this one ended.
        Vornex::LevelManager::PopAllSubLevel(false);
        client->RunUntil([&] { return client->SubLevelCount() == 0; }, 400);
    }
}

TEST_F(GemShop, APaymentStillAwaitedIsToldAndCreditedOnceItArrives) {
    SetAccount("ageGroup", 3);
    Store().QueueOutcome(engine::PurchaseOutcome::Pending);
    Buy(kSmall);
    EXPECT_EQ(client->MessageOf(*WaitForDialog()), Tarvik::GemPurchase::kAwaitedMessage);
    EXPECT_TRUE(InputOn());
    // The purchase is kept open while the payment is awaited, and the server has not been asked to
    // credit it.
    ASSERT_EQ(Store().OpenTransactions().size(), 1u);
    EXPECT_TRUE(server.CallsOf("BuyGem").empty());
    ASSERT_TRUE(client->PressDialogButton(1));
    Vornex::LevelManager::PopAllSubLevel(false);
    client->RunUntil([&] { return client->SubLevelCount() == 0; }, 400);

    // Paid later: recorded, never confirmed without the credit, redeemed by the next entry.
    Store().SettlePayment(Store().OpenTransactions().front().id, true);
    client->StepFrames(5);
    // Still open after the payment arrived: the store's transaction is closed only by a later
    // entry that obtains the credit.
    EXPECT_EQ(Store().OpenTransactions().size(), 1u);
    // Taken just before the entry, so the 60 gems below can come only from redeeming the waiting
    // purchase.
    const auto paidBefore = ServerItem(kPaid);
    Tarvik::PurchaseManager::Initialize(true);
    EXPECT_EQ(TopTitle(), Tarvik::PurchaseManager::kResultTitle);
    EXPECT_EQ(ServerItem(kPaid), paidBefore + 60);
    EXPECT_TRUE(Store().OpenTransactions().empty());
}

TEST_F(GemShop, HoldingUpToThePaidGemLimitIsAllowedOneMoreIsRefused) {
    SetAccount("ageGroup", 3);
    // The item's limit is 999,999; the small pack adds 60.
    for (std::int64_t held : {999999 - 60, 999999 - 59}) {
        SCOPED_TRACE(held);
        // With the free gems at 0, only the paid balance decides the outcome.
        SetItem(kFree, 0);
        SetItem(kPaid, held);
        Buy(kSmall);
        // 999,939 + 60 is exactly 999,999 and allowed; 999,940 + 60 is 1,000,000 and refused.
        const bool allowed = held + 60 <= 999999;
        EXPECT_EQ(TopTitle(), allowed ? Tarvik::PurchaseManager::kResultTitle : "幻金石所持数限界");
        ASSERT_TRUE(client->PressDialogButton(1));
        client->StepFrames(30);
        Vornex::LevelManager::PopAllSubLevel(false);
        client->RunUntil([&] { return client->SubLevelCount() == 0; }, 400);
    }
}

// The client dies after the store charged and before the server's credit reached it; the next
// run's entry redeems the purchase, and the server credits it exactly once.
TEST_F(GemShop, AKillBetweenTheChargeAndTheCreditIsRedeemedOnceAtTheNextStart) {
    struct Case {
        const char* name;
        Kind fault;
        bool creditedBeforeKill;
    };
    // Hold lets the server apply the credit but keeps back its reply; DropBeforeApply loses the
    // request before anything is applied. To the client both look the same: no answer came.
    for (Case c : {Case{"credited, reply lost", Kind::Hold, true},
                   Case{"never reached the server", Kind::DropBeforeApply, false}}) {
        SCOPED_TRACE(c.name);
        StartClient();
        SetAccount("ageGroup", 3);
        const auto paidBefore = ServerItem(kPaid);
        server.InjectFault("BuyGem", {c.fault});
        // Both counters run on from one case to the next, so the waits below look for growth over
        // these values.
        const auto buyGemsBefore = server.CallsOf("BuyGem").size();
        const int appliedBefore = server.AppliedCount("BuyGem");
        Buy(kSmall);
        // Once the server has been called, the store has already charged; this is the earliest
        // point at which the kill fits the scenario.
        client->RunUntil([&] { return server.CallsOf("BuyGem").size() > buyGemsBefore; }, 20000);
        if (c.creditedBeforeKill)
            client->RunUntil([&] { return server.AppliedCount("BuyGem") > appliedBefore; }, 20000);
        client->StepFrames(3);
        // Without the server's answer the client must leave the purchase unconfirmed, and this
        // open transaction is what the next run recovers from.
        ASSERT_EQ(Store().OpenTransactions().size(), 1u);
        const std::filesystem::path saved = Store().TransactionsPath();
        // A copy outside the client's own folder, to be put back for the next run. The process id
        // keeps test processes running side by side from sharing the file.
        const std::filesystem::path kept =
            std::filesystem::temp_directory_path() / ("kept-" + std::to_string(::getpid()));
        std::filesystem::copy_file(saved, kept, std::filesystem::copy_options::overwrite_existing);

        // The copy above must be made first, and the held reply is released only afterwards, so
        // that no living client can receive it.
        client.reset();  // killed: nothing after the charge ran
        server.ReleaseHeld();
        // Without this the next run's BuyGem could meet the same fault again.
        server.ClearFaults();
        // 60 more only in the first case; in the second the server has credited nothing yet.
        EXPECT_EQ(ServerItem(kPaid), paidBefore + (c.creditedBeforeKill ? 60 : 0));

        // The next start: the device kept the store's open transactions.
        StartClient([&] {
            // The path is asked for inside the callback, so that it is the new client's folder,
            // and the file is in place before that client's store is used.
            const auto store =
                std::filesystem::path(engine::Application::PersistentDataPath()) / "Store";
            std::filesystem::create_directories(store);
            std::filesystem::copy_file(kept, store / "transactions.json",
                                       std::filesystem::copy_options::overwrite_existing);
            std::filesystem::remove(kept);
        });
        SetAccount("ageGroup", 3);
        // Shows that the new run really picked up the transaction from the copied file; the rest
        // of the test depends on it.
        ASSERT_EQ(Store().OpenTransactions().size(), 1u);
        LoadAccount();
        Tarvik::PurchaseManager::Initialize(true);
        // Credited before: the server answers the same call as it did; else it credits now.
        EXPECT_EQ(TopTitle(), Tarvik::PurchaseManager::kResultTitle);
        // The same sum in both cases: a purchase already credited must not add another 60 when it
        // is sent again.
        EXPECT_EQ(Tarvik::UserItemRepository::PaidGemQuantity(), paidBefore + 60);
        ASSERT_TRUE(client->PressDialogButton(1));
        EXPECT_TRUE(OnScreen("CommonGem"));
        EXPECT_TRUE(Store().OpenTransactions().empty());
        EXPECT_EQ(ServerItem(kPaid), paidBefore + 60);
        // A further entry redeems nothing more.
        Vornex::LevelManager::PopAllSubLevel(false);
        // Waits for the dialog to go as well as the screens, so the last entry starts from a clear
        // view.
        client->RunUntil([&] { return client->SubLevelCount() == 0 && !client->TopDialog(); }, 400);
        // Taken after the redemption, so any further BuyGem call in the next entry would show.
        const auto calls = server.CallsOf("BuyGem").size();
        Tarvik::PurchaseManager::Initialize(true);
        EXPECT_TRUE(OnScreen("CommonGem"));
        EXPECT_EQ(server.CallsOf("BuyGem").size(), calls);
        EXPECT_EQ(ServerItem(kPaid), paidBefore + 60);
    }
}

}  // namespace
