// The decision pass after a restart at each pair of server and device states.
#include <gtest/gtest.h>

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/scenario/StoryPresenter.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace tutorial_test {
namespace {

using States = std::vector<std::int64_t>;

class TutorialRestart : public TutorialFixture {};

// Rows whose pass ends by starting a prologue.
TEST_F(TutorialRestart, EachRowLeadsToItsPostsThenItsPrologue) {
    struct Case {
        int server;
        int device;
        States posts;
        std::int64_t scenario;
    };
    for (const Case& c : {Case{100, 100, {}, 1},          // the prologues again
                          Case{100, 101, {101, 102}, 3},  // the draw's own post, no new draw
                          Case{101, 101, {102}, 3},       // posts 102
                          Case{101, 102, {102}, 3},       // re-posts 102
                          Case{102, 102, {}, 3},          // prologue 3 again
                          Case{102, 103, {103, 104}, 4},  // re-posts 103, then step 103
                          Case{103, 103, {104}, 4},       // posts 104
                          Case{103, 104, {104}, 4},       // re-posts 104
                          Case{104, 104, {}, 4},          // prologue 4 again
                          Case{104, 105, {105}, 5},       // re-posts 105
                          Case{105, 105, {}, 5}}) {       // prologue 5 again
        SCOPED_TRACE(::testing::Message() << c.server << " / " << c.device);
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        server.reset();
        StartAt(c.server, c.device);
        ASSERT_TRUE(RunUntilScenario(c.scenario));
        EXPECT_EQ(Posted(), c.posts);
        EXPECT_TRUE(server->CallsOf("DrawGacha").empty());
        EXPECT_TRUE(server->CallsOf("StartBattle").empty());
        if (!c.posts.empty()) {
            EXPECT_EQ(static_cast<int>(DeviceState()), c.posts.back());
        }
    }
}

TEST_F(TutorialRestart, TheBirthdayAndNameRowsOpenTheEntryScreen) {
    struct Case {
        int server;
        int device;
        States posts;
    };
    for (const Case& c : {Case{105, 106, {106}}, Case{106, 106, {}}, Case{106, 107, {107}},
                          Case{107, 107, {}}, Case{107, 106, {}}}) {
        SCOPED_TRACE(::testing::Message() << c.server << " / " << c.device);
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        server.reset();
        StartAt(c.server, c.device);
        ASSERT_TRUE(RunUntilScreen("TutorialUser"));
        EXPECT_EQ(Posted(), c.posts);
    }
}

TEST_F(TutorialRestart, AFailedRePostStopsExceptAfterTheSecondBattle) {
    // Server 102 with device 103: the re-post fails and nothing else happens.
    StartAt(102, 103);
    RefuseProgress();
    ASSERT_TRUE(RunUntilPosted(1));
    client->StepFrames(300);
    EXPECT_EQ(Posted(), (States{103}));
    EXPECT_EQ(StartedScenario(), 0);
    EXPECT_TRUE(server->CallsOf("StartBattle").empty());
    // The device stays ahead, so the next start posts again.
    EXPECT_EQ(DeviceState(), Tarvik::GameState::TutorialStep3);

    // Server 104 with device 105: a failed re-post runs step 104, its prologue first.
    client.reset();
    client = std::make_unique<tarvik_test::ClientHarness>();
    server.reset();
    StartAt(104, 105);
    RefuseProgress();
    ASSERT_TRUE(RunUntilScenario(4));
    EXPECT_EQ(Posted(), (States{105}));
}

TEST_F(TutorialRestart, ANewAccountPostsTheStartFirstAndNothingElseWhenThatFails) {
    StartAt(0, 0, false);
    RefuseProgress();
    ASSERT_TRUE(RunUntilPosted(1));
    client->StepFrames(300);
    EXPECT_EQ(Posted(), (States{100}));
    EXPECT_NE(client->CurrentScreen(), "DonwloadPop");
    EXPECT_EQ(StartedScenario(), 0);
}

TEST_F(TutorialRestart, WithoutTheFirstDownloadNoStepRunsBeforeIt) {
    StartAt(102, 102, false);
    ASSERT_FALSE(Tarvik::LocalUserRepository::IsDownloadedFirstTime());
    bool downloadedFirst = true;
    ASSERT_TRUE(client->RunUntil(
        [&] {
            if (StartedScenario() == 0) return false;
            downloadedFirst = Tarvik::LocalUserRepository::IsDownloadedFirstTime();
            return true;
        },
        kPatientFrames));
    EXPECT_TRUE(downloadedFirst);
    EXPECT_EQ(StartedScenario(), 3);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(TutorialRestart, APrologueCountsAsStartedOnceItsSceneHasLoaded) {
    StartAt(100, 100);
    ASSERT_TRUE(RunUntilScenario(1));
    ASSERT_TRUE(client->RunUntil([] { return Tarvik::TutorialManager::IsReadPrologue(1); },
                                 kPatientFrames));
    EXPECT_FALSE(Tarvik::TutorialManager::IsReadPrologue(2));
}

}  // namespace
}  // namespace tutorial_test

namespace tutorial_test {
namespace {

class TutorialFaults : public TutorialFixture {};

// A scenario played as if from the album leaves no mark once the tutorial goes on.
TEST_F(TutorialFaults, APassClearsTheAlbumMarkOfThePrologueBeforeIt) {
    StartAt(106, 106);
    Vornex::LevelManager::Prefs().SetBool("FromAlbum", true);
    ASSERT_TRUE(RunUntilScreen("TutorialUser"));
    EXPECT_FALSE(Vornex::LevelManager::Prefs().GetBool("FromAlbum", true));
}

// The battle asks for the party its local record names, whatever party was chosen last.
TEST_F(TutorialFaults, TheTutorialBattleAsksForThePartyItsRecordNames) {
    StartAt(102, 102);
    Tarvik::LocalUserRepository::SaveLastSelectPartyNumber(3);
    ASSERT_TRUE(RunUntilScenario(3));
    ASSERT_TRUE(client->RunUntil(
        [&] {
            for (Tarvik::StoryPresenter* story :
                 engine::FindObjectsOfType<Tarvik::StoryPresenter>())
                if (story->tapSurface && story->tapSurface->ActiveInHierarchy() &&
                    client->input.IsIdle()) {
                    client->Tap(*story->tapSurface);
                    client->PlayInput();
                }
            return !server->CallsOf("StartBattle").empty();
        },
        kPatientFrames));
    const engine::JsonDict data = server->CallsOf("StartBattle")[0].Data();
    EXPECT_EQ(data.Find("PartyNumber")->TextForm().value_or(""),
              std::to_string(Tarvik::TutorialManager::SelectPartyNumber));
    EXPECT_EQ(data.Find("StageId")->TextForm().value_or(""),
              std::to_string(Tarvik::TutorialManager::TutorialFirstStageId));
}

}  // namespace
}  // namespace tutorial_test
