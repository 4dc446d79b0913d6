// The battle commentary's typing and taps, and the movie pop-up's single close.
#include <gtest/gtest.h>

#include "engine/render/VideoPlayer.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/tutorial/TutorialMoviePresenter.h"
#include "game/tutorial/TutorialScenarioPlayer.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace tutorial_test {
namespace {

using Tarvik::TutorialScenarioPlayer;

// Builds a scenario row in memory through the same column names that master data uses. Phase and
// enable flag are fixed, so tests vary just the order, the speaker and the text.
std::shared_ptr<Tarvik::MasterTutorialScenarioEntity> Line(std::int64_t id, std::int64_t character,
                                                           const std::string& sentence) {
    auto row = std::make_shared<Tarvik::MasterTutorialScenarioEntity>();
    row->SetField(engine::JsonDict{{"id", id},
                                   {"characterId", character},
                                   {"scenarioSentence", sentence},
                                   {"phaseId", std::int64_t{1}},
                                   {"enable", true}});
    return row;
}

class Commentary : public ::testing::Test {
protected:
    // The text and character nodes are in place before the player component is added to their
    // parent. The tests then reach them through the player's own fields, so the node names here
    // must match what it expects.
    void SetUp() override {
        engine::Node* root = engine::Node::Create("commentary", nullptr);
        for (const char* name : {"main_text", "name_text"})
            engine::Node::Create(name, root)->AddComponent<engine::Text>();
        for (int i = 1; i <= 3; ++i)
            engine::Node::Create("stand_character_" + std::to_string(i), root);
        player = root->AddComponent<TutorialScenarioPlayer>();
    }
    std::string Shown() const { return player->mainText->GetText(); }

    tarvik_test::ClientHarness client;
    TutorialScenarioPlayer* player = nullptr;
};

// Covers a tap's two meanings: during typing it completes the line, after typing it moves on.
// Times are handed to ScenarioUpdate explicitly, so the typing pace is checked without waiting in
// real time.
TEST_F(Commentary, ALineTypesAtItsPaceATapCompletesItAndTheNextTapGoesOn) {
    // Twenty characters: one second of typing.
    const std::string twenty = "あいうえおかきくけこさしすせそたちつてと";
    player->Start(nullptr, {Line(1, 2, twenty), Line(2, 3, "二行目")});
    // Read after Start, so the line began at this moment or just before it.
    const double start = engine::Time::RealtimeSinceStartup();
    // Character 2 speaks under the guide's name and stands at index 1; character 3 further down is
    // index 2 with the unknown speaker's name. The index is the character id less one.
    EXPECT_EQ(player->nameText->GetText(), TutorialScenarioPlayer::kGuideName);
    EXPECT_FALSE(player->standCharacter[0]->ActiveSelf());
    EXPECT_TRUE(player->standCharacter[1]->ActiveSelf());
    // 0.51 of a second at twenty characters a second is 10.2, so ten whole characters show. They
    // are multi-byte in UTF-8, so the cut has to count characters and not bytes.
    player->ScenarioUpdate(start + 0.51);
    EXPECT_EQ(Shown(), "あいうえおかきくけこ");
    EXPECT_FALSE(player->IsCompleteDisplayText(start + 0.9));
    EXPECT_TRUE(player->IsCompleteDisplayText(start + 1.1));

    player->WaitForDisplayTouched();  // still typing: the whole line at once
    // By the clock, 0.5 would show just half the line. Seeing all of it proves that the tap, and
    // not elapsed time, completed it.
    player->ScenarioUpdate(start + 0.5);
    EXPECT_EQ(Shown(), twenty);
    // The first tap was used up by completing the text, so the line has not changed.
    EXPECT_EQ(player->CurrentLine(), 1);
    client.StepFrames(2);
    player->WaitForDisplayTouched();  // typed: the next line
    EXPECT_EQ(player->CurrentLine(), 2);
    EXPECT_EQ(player->nameText->GetText(), TutorialScenarioPlayer::kUnknownSpeaker);
    EXPECT_TRUE(player->standCharacter[2]->ActiveSelf());

    // The tap after the last line ends the phase at once, without an empty line.
    player->ShowAllText();
    // This time lies before the second line began, so its full text comes from ShowAllText alone.
    player->ScenarioUpdate(start);
    client.StepFrames(2);
    player->WaitForDisplayTouched();
    EXPECT_FALSE(player->IsActive());
    EXPECT_EQ(Shown(), "二行目");
}

TEST_F(Commentary, NoTypingTimeShowsTheWholeSentence) {
    player->Start(nullptr, {Line(1, 1, "すぐに出る")});
    // After ShowAllText even a clock reading one second before now yields the whole sentence, so
    // negative elapsed time must not cut the text.
    player->ShowAllText();
    // The same instant the line began: no time has passed and none is needed.
    player->ScenarioUpdate(engine::Time::RealtimeSinceStartup() - 1.0);
    EXPECT_EQ(Shown(), "すぐに出る");
    // Starting again replaces the earlier line on the same player. An empty sentence has nothing
    // to type, yet it does not end the phase: the player stays active.
    player->Start(nullptr, {Line(1, 1, "")});
    player->ScenarioUpdate(engine::Time::RealtimeSinceStartup());
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(player->IsActive());
}

class Movie : public title_test::TitleFixture {};

// The tap and the movie's end can both ask for the close, in either order. If the second request
// closed a level again, it would hit what lies beneath, so each round ends by checking that Home
// still stands.
TEST_F(Movie, ClosesOnceWhetherTheTapOrTheEndComesFirst) {
    LogInToHome();
    engine::VideoPlayer::RegisterUrl(Tarvik::TutorialMoviePresenter::MovieUrl(), 0.5);
    for (bool tapFirst : {true, false}) {
        SCOPED_TRACE(tapFirst);
        Vornex::LevelManager::PushSubLevel(
            Tarvik::LevelConfigFor(Tarvik::LevelState::TutorialMovie), false);
        ASSERT_TRUE(RunUntilScreen("TutorialMovie"));
        auto* movie =
            Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::TutorialMoviePresenter>();
        ASSERT_NE(movie, nullptr);
        // The pop-up may be destroyed while the test waits. The Ref then turns false, where the
        // raw pointer would dangle, so later uses go through kept and test it first.
        engine::Ref<Tarvik::TutorialMoviePresenter> kept(movie);
        if (tapFirst) {
            client->Tap(*movie->screenButton->GetNode());
            client->PlayInput();
            // The movie's end comes after the tap was taken.
            ASSERT_TRUE(client->RunUntil([&] { return !kept || kept->HasClosed(); }, 600));
            if (kept) kept->EndReached();
        } else {
            // Nothing is tapped in this round, so the close has to come from the movie running
            // out. The late tap follows if the presenter still exists.
            ASSERT_TRUE(client->RunUntil([&] { return !kept || kept->HasClosed(); }, 2000));
            if (kept) {
                client->Tap(*kept->screenButton->GetNode());
                client->PlayInput();
            }
        }
        ASSERT_TRUE(RunUntilScreen("Home"));
        // Gives a second close time to take effect before the screen is checked again.
        client->StepFrames(30);
        EXPECT_EQ(client->CurrentScreen(), "Home");
        EXPECT_EQ(
            Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::TutorialMoviePresenter>(),
            nullptr);
    }
    // The registration is static and would otherwise carry over into later tests.
    engine::VideoPlayer::ClearUrls();
}

}  // namespace
}  // namespace tutorial_test
