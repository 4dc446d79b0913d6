// The stage detail's pop-ups, its way into the party editor and the opening-scenario choice,
// over the fake servers: the rewards with their chances, the challenges with their cleared
// marks, the party the editor opens on, and which scene a start leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/quest/QuestDetailsChallengeMissionPresenter.h"
#include "game/quest/QuestDetailsClearRewardPresenter.h"
#include "game/unit/UnitPresenter.h"
#include "tests/game/quest/QuestFixture.h"

namespace {

using quest_test::QuestFixture;
using Tarvik::QuestViewStateType;

// Drives the detail view by taps and reads the result from the level in front, the active scene,
// the stored preferences and the calls the fake server received. OpenQuest comes first in each
// test, then a walk to a stage's detail; the helpers here take over from there, waiting for a
// pop-up, the party editor or the next scene. A fatal assertion inside a helper ends only that
// helper, so the tests that call StartNeverPlayedStage check HasFatalFailure before they go on.
class QuestDetailPops : public QuestFixture {
protected:
    // Looks the presenter up afresh on each check, as the front level changes while a push is
    // under way. Finding P is not enough to stop the wait: the transition must be over and the
    // event system on, or the next tap could go unanswered. Null means the last look found no P in
    // front.
    template <class P>
    P* AwaitTop() {
        P* found = nullptr;
        client->RunUntil(
            [&] {
                auto* level = Vornex::LevelManager::ForefrontLevel();
                found = level ? level->FindPresenter<P>() : nullptr;
                return found && !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem();
            },
            kSomeFrames);
        return found;
    }
    std::string ActiveScene() {
        auto* scene = client->Runtime().ActiveScene();
        return scene ? scene->Name() : "";
    }
    // False when the scene has not come up within kSomeFrames; callers print ActiveScene to show
    // where the run stopped.
    bool AwaitScene(const std::string& name) {
        return client->RunUntil([&] { return ActiveScene() == name; }, kSomeFrames);
    }
    // From the quest top: the detail of stage 102 (never played), then its start button.
    void StartNeverPlayedStage() {
        OpenDetail("storyButton", 1001, 102);
        if (HasFatalFailure()) return;
        ASSERT_EQ(Detail().stageNameText->GetText(), "小川のほとり");
        TapNode(Detail().battleStartButton->GetNode());
        client->StepFrames(30);
        // Both the scenario and the battle path pass here, so the start is sent once to the server
        // whichever scene follows.
        ASSERT_EQ(server->CallsOf("StartBattle").size(), 1u);
    }
    // The rewards pop-up of the shown stage: its chance labels in list order.
    std::vector<std::string> RewardChances() {
        TapNode(Detail().stageClearRewardButton->GetNode());
        auto* pop = AwaitTop<Tarvik::QuestDetailsClearRewardPresenter>();
        std::vector<std::string> chances;
        // A function that returns a value cannot use the ASSERT macros, so the failure is recorded
        // by hand and an empty list goes back, which then fails the caller's comparison too.
        if (!pop) {
            ADD_FAILURE() << "no reward pop-up over " << client->CurrentScreen();
            return chances;
        }
        // The labels are copied out before the close tap, since the cells belong to the pop-up
        // that the tap removes.
        for (auto* cell : pop->Cells()) chances.push_back(cell->probabilityText->GetText());
        TapNode(pop->closeButton->GetNode());
        EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 0u) << "the close button pops it";
        return chances;
    }
};

// Each label is the row's weight over the sum of the stage's weights: 1 of 8 gives 12.5% and 7 of
// 8 gives 87.5%. Rows are rounded one by one, so three equal weights read 33.3% each and add up to
// 99.9%.
TEST_F(QuestDetailPops, RewardChancesAreTenthsOfTheWeightSumAndTheCloseButtonLeavesTheDetail) {
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    ASSERT_EQ(Quest()->State(), QuestViewStateType::Detail);
    // Weights 1 and 7.
    EXPECT_EQ(RewardChances(), (std::vector<std::string>{"(12.5%)", "(87.5%)"}));
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Detail);
    Back();
    // Weights 1, 1 and 1 on the next stage.
    TapNode(Quest()->stagePresenter->Cells()[0]->stageButton->GetNode());
    client->StepFrames(40);
    Settle();
    // Makes sure the detail now shows the other stage; otherwise the chances below could be read
    // from the one visited before.
    ASSERT_EQ(Detail().stageNameText->GetText(), "小川のほとり");
    EXPECT_EQ(RewardChances(), (std::vector<std::string>{"(33.3%)", "(33.3%)", "(33.3%)"}));
    // The pop-up's cells carry the names and quantities of their rows too.
    TapNode(Detail().stageClearRewardButton->GetNode());
    // RewardChances closed the pop-up it opened, so this is a new one, kept open while its cells
    // are read.
    auto* pop = AwaitTop<Tarvik::QuestDetailsClearRewardPresenter>();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->Cells().size(), 3u);
    EXPECT_EQ(pop->Cells()[0]->rewardQuantityText->GetText(), "×1");
    EXPECT_FALSE(pop->Cells()[2]->rewardNameText->GetText().empty());
}

TEST_F(QuestDetailPops, RewardWeightsSummingToZeroShowZeroPercent) {
    OpenQuest();
    TapButton("trainingButton");
    ASSERT_EQ(Quest()->State(), QuestViewStateType::Chapter);
    ASSERT_FALSE(Quest()->chapterPresenter->Cells().empty());
    TapNode(Quest()->chapterPresenter->Cells()[0]->chapterButton->GetNode());
    auto cells = Quest()->stagePresenter->Cells();
    // Guards the cells[1] access below and pins the stage list this case relies on.
    ASSERT_EQ(cells.size(), 2u);
    TapNode(cells[1]->stageButton->GetNode());  // stage 201: weights 0 and 0
    client->StepFrames(40);
    Settle();
    ASSERT_EQ(Quest()->State(), QuestViewStateType::Detail);
    EXPECT_EQ(RewardChances(), (std::vector<std::string>{"(0%)", "(0%)"}));
}

// Each challenge type has its own slot, in the detail's icons and in the pop-up alike. A type the
// stage lacks leaves its slot hidden, and the others do not move up: with types 1 and 3 present,
// slot 2 stays off between them.
TEST_F(QuestDetailPops, ChallengesShowOnlyTheStagesTypesWithTheClearedMarkOfTheRecord) {
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    // Stage 101: a first-clear mission (cleared) and a base-health mission, no time limit.
    EXPECT_TRUE(Detail().challengeMissionIcon01->ActiveSelf());
    EXPECT_FALSE(Detail().challengeMissionIcon02->ActiveSelf());
    EXPECT_TRUE(Detail().challengeMissionIcon03->ActiveSelf());
    // The mark is a child of each icon, so a shown icon may still have its mark off, as the third
    // does.
    EXPECT_TRUE(Detail().challengeMissionIcon01->Find("ClearIcon")->ActiveSelf());
    EXPECT_FALSE(Detail().challengeMissionIcon03->Find("ClearIcon")->ActiveSelf());

    TapNode(Detail().challengeMissionButton->GetNode());
    auto* pop = AwaitTop<Tarvik::QuestDetailsChallengeMissionPresenter>();
    ASSERT_NE(pop, nullptr);
    auto& first = *pop->missionObjectPresenter1;
    auto& third = *pop->missionObjectPresenter3;
    EXPECT_TRUE(first.GetNode()->ActiveSelf());
    EXPECT_FALSE(pop->missionObjectPresenter2->GetNode()->ActiveSelf());
    EXPECT_TRUE(third.GetNode()->ActiveSelf());
    EXPECT_EQ(first.missionIconImage->Sprite(),
              Tarvik::QuestChallengeMissionObjectPresenter::kClearedMissionIconSprite);
    EXPECT_NE(third.missionIconImage->Sprite(),
              Tarvik::QuestChallengeMissionObjectPresenter::kClearedMissionIconSprite)
        << "an uncleared mission keeps the layout's picture";
    EXPECT_FALSE(first.challengeMissionTitleText->GetText().empty());
    EXPECT_EQ(third.rewardQuantityText->GetText(), "×2");
    TapNode(pop->closeButton->GetNode());
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 0u);
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Detail);
}

// Page buttons and party numbers both count from 0, so the third button stands for party 2. The
// tap stores that number as the last selected party, and the editor must open with the same number
// in its temporary party data.
TEST_F(QuestDetailPops, ThePartyEditorOpensOnThePartyTheDetailShows) {
    OpenQuest();
    OpenDetail("storyButton", 1001, 101);
    auto pages = Detail().PageButtons();
    ASSERT_EQ(pages.size(), 3u);
    TapNode(pages[2]->pageButton->GetNode());
    ASSERT_EQ(Tarvik::LocalUserRepository::LastSelectPartyNumber(), 2);
    EXPECT_TRUE(Detail().PageButtons()[2]->IsActiveLook());
    TapNode(Detail().unitEditButton->GetNode());
    auto* unit = AwaitTop<Tarvik::UnitPresenter>();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(Tarvik::TempUserPartyNormalRepository::PartyNumber(), 2);
    ASSERT_EQ(unit->PageButtons().size(), 3u);
    EXPECT_TRUE(unit->PageButtons()[2]->IsActiveLook());
    // The first page must be off as well, or an editor that lit every page would pass.
    EXPECT_FALSE(unit->PageButtons()[0]->IsActiveLook());
}

TEST_F(QuestDetailPops, AFirstPlayOpensTheOpeningScenarioAndAReadOneGoesToTheBattle) {
    OpenQuest();
    // Stage 102 was never played and its opening was never read.
    StartNeverPlayedStage();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(AwaitScene("TarvikScenario")) << ActiveScene();
    // The fallbacks differ from the expected values, 0 against 1 and true against false, so a key
    // that was never written fails the check.
    EXPECT_EQ(Vornex::LevelManager::Prefs().GetInt("NextScenarioTypeId", 0), 1);
    EXPECT_FALSE(Vornex::LevelManager::Prefs().GetBool("FromAlbum", true));
}

// Same stage and same first play as the test above; the read row for its opening is the one
// difference, and it alone turns the start towards the battle.
TEST_F(QuestDetailPops, AReadOpeningLeavesTheFirstPlayToTheBattle) {
    StartServer();
    // The world is edited after the server exists and before OpenQuest logs in, so the player's
    // data already holds the row when the detail decides.
    server->EditWorld([](engine::JsonDict& world) {
        auto& tables = *world.Find("tables")->AsDict();
        engine::JsonList rows;
        rows.emplace_back(engine::JsonDict{{"id", 2701},
                                           {"userId", 100001},
                                           {"scenarioId", 10201},
                                           {"isRead", true},
                                           {"enable", true}});
        tables.Set("userScenario", std::move(rows));
    });
    OpenQuest();
    StartNeverPlayedStage();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(AwaitScene("TarvikBattle")) << ActiveScene();
    // The scenario type is stored on the way to the battle too, not just when the scenario scene
    // opens.
    EXPECT_EQ(Vornex::LevelManager::Prefs().GetInt("NextScenarioTypeId", 0), 1);
}

}  // namespace
