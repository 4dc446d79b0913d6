// The quest screen over the fake servers: the walk from the quest top to a started battle,
// back from every view, each start check's dialog, the campaign cost, the pop-ups, the
// amulets and the start call's failures.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Runtime.h"
#include "framework/ext/ExEnum.h"
#include "framework/time/ServerTime.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserEntity.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/quest/QuestDetailsChallengeMissionPresenter.h"
#include "game/quest/QuestDetailsClearRewardPresenter.h"
#include "game/shell/core/enums/SceneEnum.h"
#include "game/shell/ui/presenter/QuestViewCallbackManager.h"
#include "tests/game/quest/QuestFixture.h"

namespace {

using quest_test::QuestFixture;
using Tarvik::QuestViewStateType;

// Adds to the shared quest fixture the few steps these tests repeat: counting start requests,
// naming the active scene, pressing start and forcing a stamina value.
class QuestScreen : public QuestFixture {
protected:
    // Counts the start requests that reached the fake server. Zero means a check on the client
    // refused the start; one with an error dialog means the server refused it.
    std::size_t StartCalls() const { return server->CallsOf("StartBattle").size(); }
    // Gives an empty string when no scene is active, so a loop may poll it during a scene change
    // without testing for null.
    std::string ActiveScene() {
        auto* scene = client->Runtime().ActiveScene();
        return scene ? scene->Name() : "";
    }
    // Presses start and lets the screen settle, but does not promise that the reply has been
    // handled. A test that reads what a successful start writes has to wait for it separately.
    void Start() {
        TapNode(Detail().battleStartButton->GetNode());
        client->StepFrames(30);
        Settle();
    }
    // Changes only the client's stamina manager. The account row on the fake server keeps its own
    // number, so the two sides can be made to disagree on purpose.
    void SetStamina(int stamina) {
        Tarvik::StaminaManager::Initialize(stamina, 60, 60, Vornex::ServerTime::Now());
    }
};

// Each tap depends on the view the one before it opened, so the state checks between them are
// ASSERTs: going on from the wrong view would read cells that are not there.
TEST_F(QuestScreen, WalksFromTheTopToAStartedBattleOnTheFirstStage) {
    OpenQuest();
    ASSERT_NE(Quest(), nullptr);
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Quest);
    TapButton("storyButton");
    // The second chapter waits for a stage not yet cleared.
    ASSERT_EQ(Quest()->chapterPresenter->Cells().size(), 1u);
    auto* chapterCell = Quest()->chapterPresenter->Cells()[0];
    EXPECT_EQ(chapterCell->chapterNameText->GetText(), "はじまりの街");
    EXPECT_EQ(chapterCell->clearMissionCountText->GetText(), "1/6");
    EXPECT_TRUE(chapterCell->newIcon->ActiveSelf()) << "stage 102 was never played";
    TapNode(chapterCell->chapterButton->GetNode());
    ASSERT_EQ(Quest()->State(), QuestViewStateType::Stage);
    // Released stages, newest on top; the first visit stands on the newest.
    auto cells = Quest()->stagePresenter->Cells();
    // The list runs from newest to oldest, so index 0 is stage 102 and index 1 is stage 101. The
    // tap further down on index 1 therefore opens the older stage.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->MasterStage()->Id(), 102);
    EXPECT_EQ(cells[1]->MasterStage()->Id(), 101);
    EXPECT_TRUE(cells[0]->iconNew->ActiveSelf());
    EXPECT_FALSE(cells[1]->iconNew->ActiveSelf());
    // The map is keyed by chapter id and holds a stage number, not a stage id. It is -1 until a
    // stage is picked, and 1 rather than 101 after the tap on stage 101.
    EXPECT_EQ(Tarvik::LocalUserEntity::SelectedStages().at(1001), -1);
    TapNode(cells[1]->stageButton->GetNode());
    client->StepFrames(40);
    Settle();
    ASSERT_EQ(Quest()->State(), QuestViewStateType::Detail);
    EXPECT_EQ(Tarvik::LocalUserEntity::SelectedStages().at(1001), 1);
    EXPECT_EQ(Detail().stageNameText->GetText(), "森の入口");
    EXPECT_EQ(Detail().consumeStaminaText->GetText(), "10");
    ASSERT_EQ(Detail().PageButtons().size(), 3u);  // the world's three parties
    EXPECT_TRUE(Detail().PageButtons()[0]->IsActiveLook());
    auto& party = *Detail().questDetailsPartyContentPresenter;
    // The party view has ten cells whether or not they are filled. Here the first two hold
    // characters, and the third reports id 0, which stands for an empty place.
    ASSERT_EQ(party.characterCell.size(), 10u);
    EXPECT_EQ(party.characterCell[0]->characterImage->Sprite(), "Icon/chara_1001");
    EXPECT_EQ(party.characterCell[1]->characterImage->Sprite(), "Icon/chara_1002");
    EXPECT_EQ(party.characterCell[2]->ShownCharacterId(), 0);

    // Has to be read before the start, because a successful reply replaces the stored account.
    const int staminaBefore = Tarvik::UserBasicInfoRepository::GetCurrentUser()->Stamina();
    Start();
    // The start's success step runs once the reply has come and its tables are saved, on the
    // loopback's and the worker pool's time rather than the frames'.
    ASSERT_TRUE(client->RunUntil(
        [] { return Vornex::LevelManager::Prefs().GetInt("NextScenarioTypeId", 0) == 1; }, 600));
    // An ASSERT, since the next line takes the first recorded call and would read past the end of
    // an empty list.
    ASSERT_EQ(StartCalls(), 1u);
    const auto data = server->CallsOf("StartBattle")[0].Data();
    EXPECT_EQ(data.Find("StageId")->AsInteger(), 101);
    // Party numbers count from zero, so 0 is the party of the first page button, the one found lit
    // above.
    EXPECT_EQ(data.Find("PartyNumber")->AsInteger(), 0);
    // The list is sent even when no amulet is switched on; it is then empty.
    EXPECT_TRUE(data.Find("ItemId")->AsList()->empty());
    // The drop equals the cost the detail showed, 10.
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->Stamina(), staminaBefore - 10);
    auto record = Tarvik::LocalBattleRepository::FindById(1);
    // A local battle row must exist after the start. The check does not depend on its id: a row
    // other than number 1 is enough.
    ASSERT_TRUE(record || !Tarvik::LocalBattleRepository::FindAll().empty());
    // Steps one frame at a time and stops as soon as the battle scene is active, giving up after
    // 600. If it never comes, the failure message carries the text of whatever dialog is open,
    // which usually tells why.
    for (int i = 0; i < 600 && ActiveScene() != "TarvikBattle"; ++i) client->Step();
    EXPECT_EQ(ActiveScene(), "TarvikBattle")
        << (client->TopDialog() ? client->MessageOf(*client->TopDialog()) : std::string());
}

TEST_F(QuestScreen, BackLeadsFromEveryViewToTheOneBeforeAndThenOffTheLevel) {
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    ASSERT_EQ(Quest()->State(), QuestViewStateType::Detail);
    // The node is fetched while the detail is showing, so its visibility can still be checked once
    // the screen has moved on to another view.
    auto* detailNode = Detail().GetNode();
    Back();
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Stage);
    EXPECT_FALSE(detailNode->ActiveSelf());
    // Going back has to do both halves: hide the view being left and show the one returned to.
    // Checking the state alone would miss a view left drawn on top.
    EXPECT_TRUE(Quest()->stagePresenter->GetNode()->ActiveSelf());
    Back();
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Chapter);
    EXPECT_EQ(Quest()->chapterPresenter->Cells().size(), 1u) << "the list is built again";
    Back();
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Quest);
    // The map backdrop belongs to the deeper views and must be gone at the quest top.
    EXPECT_FALSE(Quest()->bgController->mapRootObject->GetNode()->ActiveSelf());
    // There is no view before the quest top, so this fourth step back leaves the level itself and
    // lands on Home.
    Back();
    ASSERT_TRUE(RunUntilScreen("Home"));
    // These callbacks are held statically and so outlast the screen. Both must be empty after it
    // is left, or a later caller would run an action meant for a screen no longer shown.
    EXPECT_FALSE(Tarvik::QuestViewCallbackManager::OnClickQuestButton());
    EXPECT_FALSE(Tarvik::QuestViewCallbackManager::OnClickNextStageButton());
}

// The four steps back undo detail, stage, chapter and quest top in turn, ending on Home. The
// screen is then pushed anew, so the selection can only come from what was stored outside it.
TEST_F(QuestScreen, TheSelectionOfAChapterSurvivesLeavingTheScreen) {
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    Back();
    Back();
    Back();
    Back();
    ASSERT_TRUE(RunUntilScreen("Home"));
    Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Quest), true);
    ASSERT_TRUE(RunUntilScreen("Quest"));
    Settle();
    TapButton("storyButton");
    TapNode(Quest()->chapterPresenter->Cells()[0]->chapterButton->GetNode());
    // Number 1 is stage 101, picked on the earlier visit. Had the choice been lost, the list would
    // stand on the newest stage, 102, as it does on a first visit.
    EXPECT_EQ(Quest()->stagePresenter->SelectedStageNumber(), 1);
}

TEST_F(QuestScreen, AnEmptyOrMissingPartyIsRefusedWithItsDialog) {
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    // A party number the player has no row for.
    Tarvik::LocalUserRepository::SaveLastSelectPartyNumber(4);
    // The player has three parties, numbered 0 to 2, so the saved number 4 finds no row when the
    // start looks the party up.
    Start();
    auto* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(client->TitleOf(*dialog), "編成エラー");
    EXPECT_EQ(client->MessageOf(*dialog), "キャラクターをセットしてください");
    PressOk();
    // The refusal comes before any request is sent, and closing the dialog leaves the player on
    // the detail to choose another party.
    EXPECT_EQ(StartCalls(), 0u);
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Detail);
}

// Two starts with the same shortage and a different purse. The first has nothing to recover with
// and gets the gem dialog; the second holds one stamina item and gets the recovery pop-up. Neither
// may reach the server.
TEST_F(QuestScreen, ShortStaminaOffersRecoveryByItemOrGemsElseTheGemDialog) {
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    // One short of the stage's cost of 10, the closest value that must still be refused.
    SetStamina(9);
    // A purse without a stamina item or a gem.
    for (auto& item : Tarvik::UserItemRepository::FindAll())
        if (item->ItemId() == 30101 || item->ItemId() == 90101 || item->ItemId() == 90102)
            Tarvik::UserItemRepository::UpdateById(engine::JsonDict{{"id", item->Id()},
                                                                    {"userId", 100001},
                                                                    {"itemId", item->ItemId()},
                                                                    {"quantity", 0},
                                                                    {"enable", true}});
    Start();
    auto* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr) << "no stamina item and no gems";
    EXPECT_EQ(client->TitleOf(*dialog), "幻金石不足");
    EXPECT_EQ(client->MessageOf(*dialog), "幻金石が不足しています\n幻金石を購入しますか？");
    // Dismissed rather than answered with OK, because the dialog asks whether to buy gems and the
    // test must stay on the quest screen.
    dialog->Dismiss();
    client->StepFrames(30);
    Settle();
    EXPECT_EQ(StartCalls(), 0u);

    // One stamina item in the purse.
    for (auto& item : Tarvik::UserItemRepository::FindAll())
        if (item->ItemId() == 30101)
            Tarvik::UserItemRepository::UpdateById(engine::JsonDict{{"id", item->Id()},
                                                                    {"userId", 100001},
                                                                    {"itemId", 30101},
                                                                    {"quantity", 1},
                                                                    {"enable", true}});
    // Stamina is still 9; only the item count has changed since the first try, so the different
    // outcome is due to the item alone.
    Start();
    // The recovery pop-up is a sub-level and not a dialog, so the wait watches the sub-level
    // count, for at most 300 frames.
    for (int i = 0; i < 300 && Vornex::LevelManager::SubLevelCount() == 0; ++i) client->Step();
    EXPECT_EQ(client->CurrentScreen(), "CommonStaminaPop");
    EXPECT_EQ(StartCalls(), 0u);
}

TEST_F(QuestScreen, AClosedChapterSendsThePlayerToTheTitle) {
    OpenQuest();
    OpenDetail("eventButton", 4001, 401);
    ASSERT_EQ(Quest()->State(), QuestViewStateType::Detail);
    // The clock moves only after the detail is open. The chapter was therefore open when it was
    // chosen, and it is the check made at the start that has to notice the change.
    Vornex::ServerTime::Initialize(Vornex::DateTime(2024, 5, 12, 6, 0, 0));
    Start();
    auto* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(client->TitleOf(*dialog), "開催期間外");
    EXPECT_EQ(client->MessageOf(*dialog), "開催期間外です\n\nタイトルに戻ります");
    PressOk();
    // Unlike the other refusals, closing this dialog does not return to the detail: it takes the
    // player to the title.
    EXPECT_TRUE(RunUntilScreen("Title"));
    EXPECT_EQ(StartCalls(), 0u);
}

TEST_F(QuestScreen, TheCampaignHalvesTheCostAndTheMaximumStaminaGatesTheDetail) {
    OpenQuest();
    TapButton("trainingButton");
    // Only the chapter of today's weekday; its time left runs to the next 05:00.
    ASSERT_EQ(Quest()->chapterPresenter->Cells().size(), 1u);
    auto* chapter = Quest()->chapterPresenter->Cells()[0];
    EXPECT_EQ(chapter->MasterChapter()->Id(), 2001);
    EXPECT_TRUE(chapter->periodObject->ActiveSelf());
    // From a little after 12:00 to 05:00 the next day is a little under 17 hours. Whole hours are
    // shown and the rest dropped, which gives 16.
    EXPECT_EQ(chapter->periodText->GetText(), "<size=13>あと</size>16時間")
        << "a little after 12:00";
    EXPECT_TRUE(Quest()->chapterPresenter->campaignStaminaObject->ActiveSelf());
    EXPECT_FALSE(Quest()->chapterPresenter->campaignExpObject->ActiveSelf());
    TapNode(chapter->chapterButton->GetNode());
    auto cells = Quest()->stagePresenter->Cells();
    ASSERT_EQ(cells.size(), 2u);
    // Half of 15 is 7.5, shown as 8. Rounding down would give 7, so this stage pins the direction;
    // the other one, 130 to 65, has no remainder.
    EXPECT_EQ(cells[1]->consumeStaminaText->GetText(), "8") << "15 halved, rounded up";
    EXPECT_EQ(cells[0]->consumeStaminaText->GetText(), "65");
    // 130 halved is still above the maximum of 60.
    TapNode(cells[0]->stageButton->GetNode());
    // A cost of 65 can never be met with a maximum of 60, however much is recovered. That is why
    // the stage tap itself is refused and not the later start.
    auto* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(client->TitleOf(*dialog), "スタミナ最大値不足");
    EXPECT_EQ(client->MessageOf(*dialog), "スタミナの最大値が不足しています");
    PressOk();
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Stage);
    // 8 stamina is enough for the halved cost.
    TapNode(Quest()->stagePresenter->Cells()[1]->stageButton->GetNode());
    client->StepFrames(40);
    Settle();
    ASSERT_EQ(Quest()->State(), QuestViewStateType::Detail);
    EXPECT_EQ(Detail().consumeStaminaText->GetText(), "8");
    // Exactly the halved cost. If the start check used the full 15, this would open the recovery
    // offer and no request would be sent.
    SetStamina(8);
    Start();
    EXPECT_EQ(StartCalls(), 1u);
    // The stored account follows the server, which had 40 and took 8, leaving 32. The 8 set above
    // lives only in the client's stamina manager and plays no part here.
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->Stamina(), 40 - 8);
}

// Makes the server refuse a start the client allows. The client must then keep its stamina, stay
// in the main scene and accept another press.
TEST_F(QuestScreen, AFailedStartLeavesStaminaAndTheDetailAndTheButtonWorksAgain) {
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    // The server's own stamina is short: its result code, nothing recorded.
    server->EditWorld([](engine::JsonDict& world) {
        // Taken by reference, so that the change lands in the server's world and not in a copy of
        // the row.
        auto& account =
            *world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList()->at(0).AsDict();
        // Below the cost of 10 on the server only. The client still holds its older, higher
        // number, so its own check passes and the request goes out.
        account.Set("stamina", 3);
    });
    const int before = Tarvik::UserBasicInfoRepository::GetCurrentUser()->Stamina();
    Start();
    // One request was sent, so the dialog that follows answers the server's result and not a check
    // on the client.
    ASSERT_EQ(StartCalls(), 1u);
    auto* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(client->MessageOf(*dialog), "スタミナが不足しています");
    PressOk();
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->Stamina(), before);
    EXPECT_EQ(ActiveScene(), "TarvikMain");
    server->EditWorld([](engine::JsonDict& world) {
        auto& account =
            *world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList()->at(0).AsDict();
        // Restores enough stamina for the second press to be a plain start.
        account.Set("stamina", 40);
    });
    Start();
    // The count would stay at 1 if the button had been left locked by the failure.
    EXPECT_EQ(StartCalls(), 2u);
}

TEST_F(QuestScreen, AmuletsToggleOnATapShowTheirDetailsOnAHoldAndAreSpentByTheStart) {
    // Two experience amulets held, no sniper amulet.
    StartServer();
    // The row is added before the quest screen opens, so the counts the detail shows already
    // include it.
    server->EditWorld([](engine::JsonDict& world) {
        auto& items = *world.Find("tables")->AsDict()->Find("userItem")->AsList();
        items.emplace_back(engine::JsonDict{
            {"id", 901}, {"userId", 100001}, {"itemId", 10201}, {"quantity", 2}, {"enable", true}});
    });
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    auto& experience = *Detail().amuletExperienceButtonPresenter;
    auto& sniper = *Detail().amuletSniperButtonPresenter;
    EXPECT_EQ(experience.itemQuantity->GetText(), "2");
    EXPECT_TRUE(experience.button->Interactable());
    EXPECT_EQ(sniper.itemQuantity->GetText(), "0");
    // With none held the button is not interactable, which is what makes the later tap on it do
    // nothing.
    EXPECT_FALSE(sniper.button->Interactable());

    // A tap switches it on, a second tap off again; an amulet not held takes no tap.
    TapNode(experience.button->GetNode());
    EXPECT_TRUE(experience.IsActive());
    TapNode(experience.button->GetNode());
    EXPECT_FALSE(experience.IsActive());
    TapNode(sniper.button->GetNode());
    EXPECT_FALSE(sniper.IsActive());

    // Held past half a second: the details open with its name, and the release does not toggle.
    client->input.PressAndHold(engine::ScriptedInput::ScreenPointOf(*experience.button->GetNode()),
                               60);
    client->PlayInput();
    client->StepFrames(10);
    ASSERT_TRUE(Detail().itemDetailsPopup->ActiveInHierarchy());
    EXPECT_FALSE(experience.IsActive());
    // Looks for the name among all the text labels under the pop-up instead of in one named field,
    // so the pop-up may be rearranged without breaking the test.
    bool named = false;
    for (auto* node : Detail().itemDetailsPopup->Descendants(true))
        if (auto* label = node->GetComponent<engine::Text>())
            named = named || label->GetText() == "経験のお守り";
    EXPECT_TRUE(named);
    TapNode(Detail().itemDetailsCloseButton->GetNode());
    EXPECT_FALSE(Detail().itemDetailsPopup->ActiveInHierarchy());

    // The amulet is off at this point, after two taps that cancelled out and a hold that did not
    // count, so a single tap switches it on.
    TapNode(experience.button->GetNode());
    ASSERT_TRUE(experience.IsActive());
    Start();
    ASSERT_EQ(StartCalls(), 1u);
    const auto sent = server->CallsOf("StartBattle")[0].Data();
    // Only amulets that are switched on are sent, by item id.
    ASSERT_EQ(sent.Find("ItemId")->AsList()->size(), 1u);
    EXPECT_EQ(sent.Find("ItemId")->AsList()->at(0).AsInteger(), 10201);
    // The server spent one.
    const engine::JsonDict world = server->World();
    // Starts at -1 so that a missing row cannot be mistaken for an amulet count of zero. Two were
    // held and one start uses one, so 1 is left.
    std::int64_t left = -1;
    for (const auto& row : *world.Find("tables")->AsDict()->Find("userItem")->AsList())
        if (row.AsDict()->Find("itemId")->AsInteger() == 10201)
            left = row.AsDict()->Find("quantity")->AsInteger();
    EXPECT_EQ(left, 1);
}

}  // namespace
