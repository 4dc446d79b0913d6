// The stamina pop and the age-group popup over the client harness and the fake game server.
#include <gtest/gtest.h>

#include "game/data/user/StaminaManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shop/CommonAgeGroupPopupPresenter.h"
#include "game/shop/CommonGemPresenter.h"
#include "game/shop/CommonStaminaRecoverPresenter.h"
#include "game/shop/PurchaseManager.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using Tarvik::CommonStaminaRecoverPresenter;
using Path = CommonStaminaRecoverPresenter::Path;

constexpr std::int64_t kStaminaItem = 30101;
constexpr std::int64_t kFree = 90101;
constexpr std::int64_t kPaid = 90102;

class StaminaPop : public tarvik_test::ShopFixture {
protected:
    // Opens the pop with a stamina of 5 out of 50. Returns null if the screen is not reached, and
    // the caller has to stop on that.
    CommonStaminaRecoverPresenter* Open(bool fromStaminaButton) {
        Tarvik::StaminaManager::Initialize(5, 50, 60, kNow);
        // Registered before the push because loading the level is what calls it. A level without
        // this presenter gets an empty task.
        Vornex::LevelManager::OnViewDidLoad([fromStaminaButton](Vornex::LevelData& level) {
            auto* pop = level.FindPresenter<CommonStaminaRecoverPresenter>();
            return pop ? pop->Initialize(fromStaminaButton) : engine::Task{};
        });
        Vornex::LevelManager::PushSubLevel(
            Tarvik::LevelConfigFor(Tarvik::LevelState::CommonStaminaPop));
        if (!OnScreen("CommonStaminaPop")) return nullptr;
        client->StepFrames(2);
        return Presenter<CommonStaminaRecoverPresenter>();
    }
};

TEST_F(StaminaPop, TheItemOrTheGemsPayWithTheirBeforeAndAfterTexts) {
    SetAccount("maxStamina", 50);
    struct Case {
        const char* name;
        std::int64_t items;
        bool itemRow;  // the item's master row is there
        std::int64_t free, paid;
        bool fromButton;
        Path path;
        // Fragments that must appear somewhere in the text, not the whole of it.
        std::vector<std::string> parts;
    };
    // The gem texts add free and paid together: 100 + 50 is 150, and the price of 100 leaves 50.
    // With 80 gems the after value stops at 0 and does not go negative. In the item row, a stamina
    // of 5 becomes 55, so a recovery may pass the maximum of 50.
    const Case cases[] = {
        {"three items",
         3,
         true,
         0,
         0,
         true,
         Path::Item,
         {"スタミナ団子を1個使用して", "3個 → 2個", "回復後のスタミナ : 55 / 50"}},
        {"items held, none left", 0, true, 100, 50, true, Path::Gem, {"150個 → 50個"}},
        {"from a quest",
         0,
         true,
         100,
         50,
         false,
         Path::Gem,
         {"スタミナが不足しています\n\n幻金石を100個", "150個 → 50個"}},
        {"short of gems", 0, true, 80, 0, true, Path::Gem, {"80個 → 0個"}},
        // Without the item's own row its name is unknown: the gems pay.
        {"item row missing", 3, false, 100, 50, true, Path::Gem, {"幻金石を100個"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing closes the pop in this loop, so each case needs a new client. The restart also
        // puts back the master row that a case may have deleted.
        StartClient();
        SetAccount("maxStamina", 50);
        SetItem(kStaminaItem, c.items);
        SetItem(kFree, c.free);
        SetItem(kPaid, c.paid);
        // Has to follow StartClient, which inserts all the item rows again.
        if (!c.itemRow) Tarvik::MasterItemRepository::DeleteById(kStaminaItem);
        auto* pop = Open(c.fromButton);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->RecoverPath(), c.path);
        const std::string text = pop->contentsText->GetText();
        for (const auto& part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << text;
        // Checks both ways: the title must be this one from the stamina button and must differ
        // when the pop comes from elsewhere.
        EXPECT_EQ(pop->titleText->GetText() == "スタミナ回復", c.fromButton);
        EXPECT_TRUE(pop->yesButton->GetNode()->ActiveSelf());
        EXPECT_FALSE(pop->closeButton->GetNode()->ActiveSelf());
    }
}

TEST_F(StaminaPop, ARecoveryLeavesOnlyCloseAndFeedsTheClock) {
    SetAccount("maxStamina", 50);
    SetAccount("stamina", 5);
    struct Case {
        const char* name;
        std::int64_t items;
        std::int64_t itemsAfter, gemsAfter;
    };
    // The purse starts at 250 + 50 = 300 gems. The item case spends one of two items and leaves
    // 300; the gem case then takes 100 and leaves 200. The order matters, since the purse is not
    // refilled between them.
    for (Case c : {Case{"item", 2, 1, 300}, Case{"gems", 0, 0, 200}}) {
        SCOPED_TRACE(c.name);
        // The recovery before it raised the account's stamina on the server, so the second case
        // has to start from 5 again.
        SetAccount("stamina", 5);
        SetItem(kStaminaItem, c.items);
        auto* pop = Open(true);
        ASSERT_NE(pop, nullptr);
        TapButton(pop->yesButton.Get());
        // The close button appearing marks the end of the recovery, so the texts and the server's
        // counts are read only after it.
        ASSERT_TRUE(
            client->RunUntil([&] { return pop->closeButton->GetNode()->ActiveSelf(); }, 20000));
        EXPECT_FALSE(pop->yesButton->GetNode()->ActiveSelf());
        EXPECT_FALSE(pop->noButton->GetNode()->ActiveSelf());
        EXPECT_NE(pop->contentsText->GetText().find("現在のスタミナ: 55 / 50"), std::string::npos);
        EXPECT_EQ(Tarvik::StaminaManager::NowStamina(), 55);
        EXPECT_EQ(ServerItem(kStaminaItem), c.itemsAfter);
        // Only the sum is checked; which kind of gem pays first is left open here.
        EXPECT_EQ(ServerItem(kFree) + ServerItem(kPaid), c.gemsAfter);
        // A player taps the close button once it has settled on screen, not in the frame it
        // appears: a tap in that frame can come before the button listens.
        client->StepFrames(30);
        TapButton(pop->closeButton.Get());
        // The next case pushes its own pop on the same client, so this one must be gone first.
        ASSERT_TRUE(client->RunUntil([&] { return client->SubLevelCount() == 0; }, 2000));
    }
}

TEST_F(StaminaPop, ShortOfGemsOffersTheGemShopAndClosesAtOnce) {
    SetItem(kStaminaItem, 0);
    // 80 gems against a price of 100, and no item to use in their place.
    SetItem(kFree, 80);
    SetItem(kPaid, 0);
    auto* pop = Open(true);
    ASSERT_NE(pop, nullptr);
    TapButton(pop->yesButton.Get());
    EXPECT_EQ(TopTitle(), "幻金石不足");
    ASSERT_TRUE(client->RunUntil([&] { return client->SubLevelCount() == 0; }, 2000));
    // The shortage is found on the client: the pop closes without a recovery request reaching the
    // server.
    EXPECT_TRUE(server.CallsOf("RecoverStamina").empty());
}

class AgeGate : public tarvik_test::ShopFixture {};

TEST_F(AgeGate, NoSendsNothingYesSendsThePressedBracketAndTheGemShopTakesThePlace) {
    // The popup is opened by the purchase entry and not pushed by the test, so the way into it is
    // covered as well.
    Tarvik::PurchaseManager::Initialize(true);
    ASSERT_TRUE(OnScreen("CommonAgeGroupPopup"));
    client->StepFrames(2);
    auto* gate = Presenter<Tarvik::CommonAgeGroupPopupPresenter>();
    ASSERT_NE(gate, nullptr);
    // Told by the button itself: any other refuses.
    EXPECT_EQ(gate->AgeGroupOf(gate->closeButton.Get()), std::nullopt);
    EXPECT_EQ(gate->AgeGroupOf(gate->ageGroupButton3.Get()), Tarvik::AgeGroup::TwentyAndOver);

    TapButton(gate->ageGroupButton2.Get());
    auto* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(client->TitleOf(*dialog), Tarvik::CommonAgeGroupPopupPresenter::kTitle);
    EXPECT_NE(client->MessageOf(*dialog).find("16歳～19歳\u30001ヶ月/30,000円までです"),
              std::string::npos);
    ASSERT_TRUE(client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::No)));
    // Gives a request sent by mistake time to arrive; checked at once, the empty list would prove
    // little.
    client->StepFrames(30);
    EXPECT_TRUE(server.CallsOf("SendAgeType").empty());
    EXPECT_EQ(client->CurrentScreen(), "CommonAgeGroupPopup");

    // A different button from the one declined above, so the 1 found in the request also shows
    // that the earlier choice was not kept.
    TapButton(gate->ageGroupButton1.Get());
    ASSERT_NE(WaitForDialog(), nullptr);
    ASSERT_TRUE(client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::Yes)));
    ASSERT_TRUE(OnScreen("CommonGem"));
    ASSERT_EQ(server.CallsOf("SendAgeType").size(), 1u);
    EXPECT_EQ(server.CallsOf("SendAgeType").front().Data().Find("AgeType")->AsInteger(), 1);
    // The client's own row must carry the new group too, not just the request.
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->AgeGroup(), 1);
    // In the popup's place, not over it.
    EXPECT_EQ(client->SubLevelCount(), 1);
}

}  // namespace
