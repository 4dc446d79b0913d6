// The sales result screen over the fake server: the bus's return once per outing, the
// settlement, the report revealed by tap and by hold, the rewards, a new scenario and the
// idols' levels, and the faults of a refused settlement and a level that goes down.
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "game/cafe/result/CafeSalesLevelupPopupPresenter.h"
#include "game/cafe/result/CafeSalesResultPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/ui/dialogs/CommonGetItemPopPresenter.h"
#include "tests/game/cafe/CafeResultFixture.h"

namespace tarvik_test {
namespace {

using Tarvik::CafeSalesLevelupPopupPresenter;
using Tarvik::CafeSalesResultPresenter;
using Tarvik::CommonGetItemPopPresenter;
using Tarvik::LevelState;

class CafeSalesResultTest : public CafeResultFixture {
protected:
    CafeSalesResultPresenter* Result() { return Find<CafeSalesResultPresenter>(); }

    // The result screen with the bus already back, its complete button tapped and the
    // report's first line shown.
    CafeSalesResultPresenter* OpenAndComplete() {
        Tarvik::LocalUserSettingReository::UpdateWatchCompletedAnimation(true);
        Open(LevelState::CafeSalesResult);
        if (!OnScreen("CafeSalesResult")) return nullptr;
        CafeSalesResultPresenter* result = Result();
        EXPECT_TRUE(Shown(result->compleatSalesButton.Get()));
        TapButton(result->compleatSalesButton.Get());
        client->RunUntil([&] { return Result() && Result()->IsRevealing(); }, 20000);
        return Result();
    }
    // Taps the touch area where nothing of the report window lies over it.
    void TapReport(int frames = 1) {
        client->input.PressAndHold({80, 420}, frames);
        client->PlayInput();
    }
    // The get-item pop from the reward button, closed, and the gauge left to run.
    void TakeRewards() {
        TapButton(Result()->getRewardButton.Get());
        ASSERT_TRUE(OnScreen("CommonGetItemPop"));
        client->StepFrames(30);
        TapButton(Presenter<CommonGetItemPopPresenter>()->closeButton.Get());
    }
    CafeSalesLevelupPopupPresenter* WaitForLevelUp() {
        if (!OnScreen("CafeSalesLevelUpPopup")) return nullptr;
        client->StepFrames(20);
        return Presenter<CafeSalesLevelupPopupPresenter>();
    }
};

TEST_F(CafeSalesResultTest, AnOutingEndsThroughTheResult) {
    // The first visit of this outing: the bus comes back before the complete button shows.
    Tarvik::LocalUserSettingReository::UpdateWatchCompletedAnimation(false);
    Open(LevelState::CafeSalesResult);
    ASSERT_TRUE(OnScreen("CafeSalesResult"));
    CafeSalesResultPresenter* result = Result();
    EXPECT_EQ(result->reportOverview->GetText(), "駅前広場で握手会");
    EXPECT_EQ(result->salesLevelText->GetText(), "1");
    EXPECT_FALSE(Shown(result->compleatSalesButton.Get()));
    ASSERT_TRUE(client->RunUntil([&] { return Shown(Result()->compleatSalesButton.Get()); }, 600));
    EXPECT_TRUE(Tarvik::LocalUserSettingReository::Current().DidWatchCompletedAnimation());

    TapButton(result->compleatSalesButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return Result()->IsRevealing(); }, 20000));
    EXPECT_EQ(server.AppliedCount("GetSalesResult"), 1);
    EXPECT_EQ(server.CallsOf("GetSalesResult").front().Data().At("SalesPlaceId").AsInteger(), 1);
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->SalesPlaceId(), 0);
    // Place 1's rewards in table order, one per slot: three of its four slots tell of one.
    EXPECT_EQ(result->RewardIdListString(), "12,15,16,");
    ASSERT_EQ(result->ReportLines().size(), 5u);
    EXPECT_EQ(result->ShownLineCount(), 1);
    EXPECT_EQ(result->ReportLines().front()->Text(), "営業を開始しました");

    TapReport();
    client->StepFrames(2);
    EXPECT_EQ(result->ShownLineCount(), 2) << "a tap reveals one line";
    // Held: one more after half a second, then one about every 0.2 s.
    TapReport(30 + 12 * 2 + 2);
    client->StepFrames(2);
    EXPECT_EQ(result->ShownLineCount(), 5);
    EXPECT_FALSE(result->IsRevealing()) << "the touch area goes with the last line";

    TapButton(result->getRewardButton.Get());
    ASSERT_TRUE(OnScreen("CommonGetItemPop"));
    auto* pop = Presenter<CommonGetItemPopPresenter>();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->GetItemDataList().size(), 4u);
    EXPECT_EQ(pop->titleText->GetText(), "獲得報酬");
    EXPECT_EQ(pop->GetItemDataList()[0].Title(), "戦時式力の欠片・小");
    EXPECT_EQ(pop->GetItemDataList()[0].Quantity(), 2);
    EXPECT_EQ(pop->GetItemDataList()[1].Title(), "霊薬（小）");
    EXPECT_EQ(pop->GetItemDataList()[2].Title(), "スタミナ団子");
    EXPECT_EQ(pop->GetItemDataList()[3].Title(), "アイドル経験値");
    EXPECT_EQ(pop->GetItemDataList()[3].Quantity(), 120);
    client->StepFrames(30);
    TapButton(pop->closeButton.Get());

    // 60 + 120 experience: level 1 (100) is completed, 80 of level 2's 200 remain.
    auto* levelUp = WaitForLevelUp();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->message->GetText(),
              "アイドルのレベルが2になった\n戦時式力の欠片・小×3を獲得しました");
    EXPECT_EQ(Result()->salesLevelText->GetText(), "2");
    EXPECT_TRUE(Result()->idleLevel->ActiveInHierarchy());
    TapButton(levelUp->buttonClose.Get());
    EXPECT_TRUE(OnScreen("CafeSalesTop"));
    EXPECT_EQ(ServerAccountInt("salesLevel"), 2);
    EXPECT_EQ(ServerAccountInt("salesExperience"), 80);
}

// The header fades out for the bus's return; a stack reset in the middle of it must not leave
// the header faded (and deaf to taps) on Home and on the café's next visit, which plays no
// return and so never fades it in itself.
TEST_F(CafeSalesResultTest, AResetDuringTheBusReturnGivesTheHeaderBack) {
    auto header = [] {
        Vornex::LevelData* common = Vornex::LevelManager::CommonLevel();
        auto* presenter = common ? common->FindPresenter<Tarvik::CommonPresenter>() : nullptr;
        return presenter ? presenter->canvasGroup.Get() : nullptr;
    };
    engine::TaskHandle made = Vornex::LevelManager::Get().StartCoroutine(
        Vornex::LevelManager::CreateCommonLevel(Tarvik::LevelConfigFor(LevelState::Common)));
    ASSERT_TRUE(client->RunUntil([&] { return made.IsDone(); }, 2000));
    ASSERT_NE(header(), nullptr);
    Tarvik::LocalUserSettingReository::UpdateWatchCompletedAnimation(false);
    Open(LevelState::CafeSalesResult);
    ASSERT_TRUE(OnScreen("CafeSalesResult"));
    client->StepFrames(40);
    ASSERT_LT(header()->Alpha(), 0.1f) << "faded out while the bus comes back";
    ASSERT_FALSE(Shown(Result()->compleatSalesButton.Get())) << "still coming back";

    Vornex::LevelManager::ResetLevel(Tarvik::LevelConfigFor(LevelState::Home), false);
    ASSERT_TRUE(OnScreen("Home"));
    client->StepFrames(40);
    EXPECT_FLOAT_EQ(header()->Alpha(), 1);
    EXPECT_TRUE(header()->BlocksRaycasts());

    Open(LevelState::CafeSalesResult);
    ASSERT_TRUE(OnScreen("CafeSalesResult"));
    client->StepFrames(40);
    EXPECT_FLOAT_EQ(header()->Alpha(), 1);
    EXPECT_TRUE(header()->BlocksRaycasts());
}

TEST_F(CafeSalesResultTest, ASecondVisitFromTheCafeTopFindsTheBusParked) {
    CafeSalesResultPresenter* result = OpenAndComplete();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(server.AppliedCount("GetSalesResult"), 1);
}

TEST_F(CafeSalesResultTest, TwoLevelsInOneResultShowTwoPopsOneAfterTheOther) {
    SetAccount("salesExperience", 190);  // + 120: levels 1 (100) and 2 (200) done, 10 left
    ASSERT_NE(OpenAndComplete(), nullptr);
    TakeRewards();
    auto* first = WaitForLevelUp();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Result()->salesLevelText->GetText(), "2");
    EXPECT_EQ(first->message->GetText(),
              "アイドルのレベルが2になった\n戦時式力の欠片・小×3を獲得しました");
    EXPECT_EQ(first->itemQuantity->GetText(), "×3");
    TapButton(first->buttonClose.Get());
    // The gauge fills again before the second pop.
    client->RunUntil([&] { return client->SubLevelCount() == 0; }, 200);
    auto* second = WaitForLevelUp();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Result()->salesLevelText->GetText(), "3");
    EXPECT_EQ(second->message->GetText(), "アイドルのレベルが3になった\n霊薬（小）を獲得しました");
    EXPECT_EQ(second->itemQuantity->GetText(), "") << "one item shows no count";
    TapButton(second->buttonClose.Get());
    EXPECT_TRUE(OnScreen("CafeSalesTop"));
}

TEST_F(CafeSalesResultTest, TheRewardButtonRevealsTheRestFirst) {
    CafeSalesResultPresenter* result = OpenAndComplete();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ShownLineCount(), 1);
    TapButton(result->getRewardButton.Get());
    ASSERT_TRUE(OnScreen("CommonGetItemPop"));
    EXPECT_EQ(Result()->ShownLineCount(), 5);
}

TEST_F(CafeSalesResultTest, OnlyTheFirstNewScenarioIsAnnounced) {
    SetDraw(R"({"cafeStaffSalesRewardId": [12],
                "userScenario": [{"scenarioId": 9002}, {"scenarioId": 9001}]})");
    SetAccount("salesExperience", 0);  // + 120: one level
    ASSERT_NE(OpenAndComplete(), nullptr);
    TakeRewards();
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClientHarness::TitleOf(*dialog), "解放シナリオ");
    EXPECT_EQ(ClientHarness::MessageOf(*dialog),
              "第一話 旅立ち（後編）\nシナリオが解放されました。");
    ASSERT_TRUE(client->PressDialogButton(1));
    ASSERT_NE(WaitForLevelUp(), nullptr);
    EXPECT_EQ(client->TopDialog(), nullptr) << "no second announcement";
}

TEST_F(CafeSalesResultTest, AnOutingWithoutALevelReturnsToTheSalesTop) {
    SetDraw(R"({"cafeStaffSalesRewardId": []})");
    SetAccount("salesLevel", 4);
    SetAccount("salesExperience", 0);  // + 120 of level 4's 400
    ASSERT_NE(OpenAndComplete(), nullptr);
    TakeRewards();
    EXPECT_TRUE(OnScreen("CafeSalesTop"));
    EXPECT_EQ(server.AppliedCount("GetSalesResult"), 1);
}

// The gauge loop counts up only while the shown level is below the new one: a reply whose
// level went down ends it at once instead of counting up for ever.
TEST_F(CafeSalesResultTest, ALevelBelowTheShownOneEndsTheGaugeLoop) {
    SetAccount("salesLevel", 5);
    server.Handle("GetSalesResult", [](const FakeGameServer::Call&, engine::JsonDict& world) {
        engine::JsonDict& row = *world_rows::AccountRow(world);
        row.Set("salesLevel", 2);
        row.Set("salesPlaceId", 0);
        engine::JsonDict result = world_rows::Answer(world, {"userBasicInfo"});
        result.Set("cafeStaffSalesRewardId", engine::JsonList{engine::JsonValue(12)});
        return world_rows::Ok(std::move(result));
    });
    ASSERT_NE(OpenAndComplete(), nullptr);
    TakeRewards();
    EXPECT_TRUE(OnScreen("CafeSalesTop", 2000));
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 0);
}

TEST_F(CafeSalesResultTest, ARefusedSettlementShowsTheCompleteButtonAgain) {
    Tarvik::LocalUserSettingReository::UpdateWatchCompletedAnimation(true);
    Open(LevelState::CafeSalesResult);
    ASSERT_TRUE(OnScreen("CafeSalesResult"));
    server.InjectFault("GetSalesResult", {FakeGameServer::FaultKind::ResultCode, 41});
    TapButton(Result()->compleatSalesButton.Get());
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClientHarness::MessageOf(*dialog), "終了していない営業があります");
    ASSERT_TRUE(client->PressDialogButton(1));
    ASSERT_TRUE(client->RunUntil([&] { return Shown(Result()->compleatSalesButton.Get()); }, 600));
    EXPECT_EQ(server.AppliedCount("GetSalesResult"), 0);
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->SalesPlaceId(), 1);

    client->RunUntil([&] { return !client->AnyDialogOnScreen(); }, 600);
    TapButton(Result()->compleatSalesButton.Get());
    EXPECT_TRUE(client->RunUntil([&] { return Result()->IsRevealing(); }, 20000));
    EXPECT_EQ(server.AppliedCount("GetSalesResult"), 1);
}

// Ids the tables do not know are left out of the report and the reward list; the player's
// items change only by what the reply carries.
TEST_F(CafeSalesResultTest, RewardsTheTablesDoNotKnowAreSkipped) {
    SetDraw(R"({"cafeStaffSalesRewardId": [12, 999, "x"]})");
    SetAccount("salesLevel", 4);  // no level's item joins the reward's
    const std::int64_t before = ServerItem(40101);
    CafeSalesResultPresenter* result = OpenAndComplete();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->RewardIdListString(), "12,");
    EXPECT_EQ(ServerItem(40101), before + 2);
    EXPECT_EQ(Tarvik::UserItemRepository::FindByItemId(40101)->Quantity(), before + 2);
    TapButton(result->getRewardButton.Get());
    ASSERT_TRUE(OnScreen("CommonGetItemPop"));
    EXPECT_EQ(Presenter<CommonGetItemPopPresenter>()->GetItemDataList().size(), 2u);
}

TEST_F(CafeSalesResultTest, TheLevelUpPopsThreeMessages) {
    const struct {
        int level;
        const char* message;
        bool itemShown;
        const char* count;
    } cases[] = {
        {2, "アイドルのレベルが2になった\n戦時式力の欠片・小×3を獲得しました", true, "×3"},
        {3, "アイドルのレベルが3になった\n霊薬（小）を獲得しました", true, ""},
        {4, "アイドルのレベルが4になった", false, nullptr},
        {42, "アイドルのレベルが42になった", false, nullptr},  // no row: the level alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CafeSalesLevelupPopupPresenter::MessageFor(c.level), c.message);
        Vornex::LevelManager::OnViewDidLoad([level = c.level](Vornex::LevelData& pop) {
            auto* levelUp = pop.FindPresenter<CafeSalesLevelupPopupPresenter>();
            return levelUp ? levelUp->Initialize(level, nullptr) : engine::Task();
        });
        OpenPopup(LevelState::CafeSalesLevelUpPopup);
        ASSERT_TRUE(OnScreen("CafeSalesLevelUpPopup"));
        auto* pop = Presenter<CafeSalesLevelupPopupPresenter>();
        EXPECT_EQ(pop->message->GetText(), c.message);
        EXPECT_EQ(pop->itemRootObject->ActiveSelf(), c.itemShown);
        if (c.count) EXPECT_EQ(pop->itemQuantity->GetText(), c.count);
        client->StepFrames(10);
        TapButton(pop->buttonClose.Get());  // without a close step it closes itself
        ASSERT_TRUE(OnScreen("Home"));
    }
}

}  // namespace
}  // namespace tarvik_test
