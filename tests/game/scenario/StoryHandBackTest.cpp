/*
 * Plays a stored scenario from its entry to its end and checks which scene or screen the player is
 * handed to. Each test sets the account's game state, writes an entry by scenario id or for a
 * stage, and then lets PlayToTheEnd load the scene and tap through it. The entry has to be written
 * before the load, because LoadScene takes no arguments. An entry for a stage names no id either,
 * so those tests first insert a local battle row whose stage 501 matches the scenarios' releaseId.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventData.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "framework/screens/LevelManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/ui/presenter/QuestViewCallbackManager.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "tests/support/ClientHarness.h"

namespace {

namespace sc = Vornex::Scenario;

class StoryScreen : public ::testing::Test {
protected:
    tarvik_test::ClientHarness h;

    void SetUp() override {
        ASSERT_TRUE(h.StartAt("Home"));
        Tarvik::MasterScenarioRepository::Insert(engine::Json::Parse(R"([
          {"id":9001,"releaseId":501,"typeId":1,"name":"第一話","summary":"旅立ち","jsonKey":"chapter1"},
          {"id":9002,"releaseId":501,"typeId":2,"name":"第一話 後","summary":"","jsonKey":"chapter1"},
          {"id":9101,"releaseId":0,"typeId":1,"name":"導入","summary":"","jsonKey":"tutorial"}])")
                                                     .AsList());
    }
    // Replaces the account's game state, which takes part in choosing the destination: 1 leads on
    // to the main or battle scene, 104 back to the tutorial.
    void Account(int gameState) {
        Tarvik::UserBasicInfoRepository::Insert(
            engine::JsonDict{{"id", 1}, {"gameState", gameState}, {"enable", true}});
    }

    // Searches afresh on each call, because the scenario scene goes away during a test. Null means
    // that there is no story screen or that its engine is not there yet.
    sc::TarvikAdvEngine* Engine() const {
        auto* story = engine::Runtime::Get().FindObjectOfType<Tarvik::StoryPresenter>();
        return story ? story->Engine() : nullptr;
    }

    // Loads the scenario scene and taps (and picks the first choice) until the hand-back.
    void PlayToTheEnd() {
        Tarvik::ScenarioEntry::LoadScene();
        // Waits for the engine to appear first. The loop below treats a missing engine as the end
        // of the story, so without this step it would finish before the story began.
        ASSERT_TRUE(h.RunUntil([&] { return Engine() != nullptr; }, 30));
        ASSERT_TRUE(h.RunUntil(
            [&] {
                sc::TarvikAdvEngine* e = Engine();
                if (!e || e->HasEnded()) return true;
                // The input manager can be absent or not ready for a tap; such a frame is simply
                // passed over.
                if (auto* input = e->InputManager(); input && input->IsReady()) {
                    engine::PointerEventData tap;
                    input->OnPointerDown(tap);
                }
                auto* choices = e->SelectionManager();
                if (choices->IsActive() && !choices->SelectionItemList().empty())
                    choices->SelectionItemList().front()->OnSelect();
                return false;
            },
            3000));
    }
    std::string ActiveScene() const {
        auto* scene = engine::Runtime::Get().ActiveScene();
        return scene ? scene->Name() : std::string();
    }
};

TEST_F(StoryScreen, AnAlbumReplayOfEveryCommandReturnsToTheMainScene) {
    Account(1);
    Tarvik::ScenarioEntry::WriteById(9001, 1);
    PlayToTheEnd();
    ASSERT_TRUE(h.RunUntil([&] { return ActiveScene() == "TarvikMain"; }, 120));
    const auto errors = h.log.Errors();
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(Engine() == nullptr);  // the scenario scene went with its load
}

TEST_F(StoryScreen, AnEndingWithoutAQuestScreenStillReachesTheMainScene) {
    Account(1);
    Tarvik::LocalBattleRepository::Insert(engine::JsonDict{{"id", 1}, {"stageId", 501}});
    Tarvik::ScenarioEntry::WriteById(9001, 1);
    Tarvik::ScenarioEntry::WriteForStage(2);  // clears the album mark the replay left
    // The default asked for is true, so this passes only if false was really written. A key that
    // was merely missing would fail.
    EXPECT_FALSE(Vornex::LevelManager::Prefs().GetBool("FromAlbum", true));
    PlayToTheEnd();
    ASSERT_TRUE(h.RunUntil([&] { return ActiveScene() == "TarvikMain"; }, 120));
}

TEST_F(StoryScreen, AnEndingRunsTheQuestsNextStageAction) {
    Account(1);
    Tarvik::LocalBattleRepository::Insert(engine::JsonDict{{"id", 1}, {"stageId", 501}});
    Tarvik::ScenarioEntry::WriteForStage(2);
    int ran = 0;
    // Stands in for the action a quest screen would have registered. The count shows that the
    // ending runs it once and still reaches the main scene.
    Tarvik::QuestViewCallbackManager::OnClickNextStageButton() = [&ran]() -> engine::Task {
        ++ran;
        return {};
    };
    PlayToTheEnd();
    ASSERT_TRUE(h.RunUntil([&] { return ActiveScene() == "TarvikMain"; }, 120));
    EXPECT_EQ(ran, 1);
}

TEST_F(StoryScreen, AnOpeningGoesIntoTheBattleScene) {
    Account(1);
    Tarvik::LocalBattleRepository::Insert(engine::JsonDict{{"id", 1}, {"stageId", 501}});
    // Type 1 is the scenario before a battle and goes on into it; type 2, used above, comes after
    // one and returns to the main scene.
    Tarvik::ScenarioEntry::WriteForStage(1);
    PlayToTheEnd();
    ASSERT_TRUE(h.RunUntil([&] { return ActiveScene() == "TarvikBattle"; }, 120));
}

TEST_F(StoryScreen, ATutorialPlayerReturnsToTheTutorialWhateverTheEntry) {
    Account(104);
    Tarvik::ScenarioEntry::WriteById(9101, 1);
    PlayToTheEnd();
    EXPECT_TRUE(h.RunUntilScreen("TutorialBase", 300));
}

TEST_F(StoryScreen, AMissingScenarioHandsBackAndSaysSo) {
    Account(1);
    // No inserted row has this id. The player must still be brought back to the main scene, with
    // the id named in the error log.
    Tarvik::ScenarioEntry::WriteById(4242, 2);
    PlayToTheEnd();
    ASSERT_TRUE(h.RunUntil([&] { return ActiveScene() == "TarvikMain"; }, 120));
    EXPECT_TRUE(h.log.HasError("no scenario of id 4242"));
}

}  // namespace
