// Each call of the tutorial's road losing its reply once: the retry dialog sends it again, the
// server applies it once, and the road goes on.
#include <gtest/gtest.h>

#include "framework/trigger/ExTrigger.h"
#include "game/scenario/StoryPresenter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUserNamePresenter.h"
#include "game/tutorial/TutorialUserPresenter.h"
#include "tests/game/tutorial/TutorialFixture.h"
#include "tests/support/world/WorldRows.h"

namespace tutorial_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;

// The server's own world is the yardstick here: a resent call must show up twice in the call log
// but change the world once. The helpers read that world, and RunUntilRetriedAnd plays the
// player's part, tapping the story on and answering dialogs. Tests that loop must build a new
// client and server and zero the retry count for each case.
class TutorialRetry : public TutorialFixture {
protected:
    // Useful as a difference, taken before and after a call, so the rows the account already owned
    // cancel out.
    std::size_t ServerRows(const char* table) const {
        engine::JsonDict world = server->World();
        return tarvik_test::world_rows::Rows(world, table).size();
    }
    // With no account row the answer is -1, which matches none of the states the tests expect.
    std::int64_t ServerState() const {
        engine::JsonDict world = server->World();
        const engine::JsonDict* row = tarvik_test::world_rows::AccountRow(world);
        return row ? tarvik_test::world_rows::Int(*row, "gameState") : -1;
    }
    // Taps each scenario line and answers the retry dialog once, until the goal holds.
    bool RunUntilRetriedAnd(const std::function<bool()>& goal) {
        return client->RunUntil(
            [&] {
                // An open dialog ends the pass with false, so the goal is tested only when no
                // dialog covers the screen, and no story tap is made behind one.
                if (auto* top = client->TopDialog()) {
                    // The title picks out the retry dialog, and the list is checked before its
                    // first button is used.
                    if (tarvik_test::ClientHarness::TitleOf(*top) == "リトライ" &&
                        !top->ButtonInfoList().empty()) {
                        // Counted per click and not per lost reply: a dialog still on top in the
                        // next pass would be clicked and counted again, and the tests' expectation
                        // of exactly 1 would fail.
                        ++retries;
                        Vornex::ExTrigger::OnForceClick(top->ButtonInfoList()[0].Button->Button());
                    }
                    // The notice that ends a download is acknowledged too, or a road that includes
                    // the download would wait here until the frames ran out. It does not count as
                    // a retry.
                    if (tarvik_test::ClientHarness::MessageOf(*top) == "ダウンロードが完了しました")
                        Vornex::ExTrigger::OnForceClick(top->ButtonInfoList()[0].Button->Button());
                    return false;
                }

                for (Tarvik::StoryPresenter* story :
                     engine::FindObjectsOfType<Tarvik::StoryPresenter>())
                    if (story->tapSurface && story->tapSurface->ActiveInHierarchy() &&
                        client->input.IsIdle()) {
                        // A tap is queued only when the input is idle, so one gesture is never
                        // laid over another that is still playing.
                        client->Tap(*story->tapSurface);
                        client->PlayInput();
                    }
                return goal();
            },
            20000);
    }
    // Adds up over successive waits in one test, which lets a test with two waits check the total
    // without knowing in which one the dialog came up.
    int retries = 0;
};

// Compares three counts after one lost reply: two sends, one application, one click on retry. The
// row count gives a second proof: a draw applied twice would leave 20 new userStorage rows where
// 10 are expected.
TEST_F(TutorialRetry, ALostReplyIsSentAgainAndAppliedOnce) {
    struct Case {
        int state;
        const char* api;
        const char* screen;  // where the road stands after the retried call
        const char* table;   // a table the call adds to, or none
        std::size_t added;
        std::int64_t serverState;
    };
    for (const Case& c : {Case{100, "DrawGacha", "GachaResultTop", "userStorage", 10, 101},
                          Case{101, "ProgressTutorial", "", nullptr, 0, 102}}) {
        SCOPED_TRACE(c.api);
        // The old client is ended before the new one is built; a plain assignment would build the
        // new one while the old still lived. Dropping the server as well keeps the last case's
        // calls out of this one's counts.
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        server.reset();
        retries = 0;
        StartAt(c.state, c.state);
        // An ASSERT that fails inside StartAt returns only from StartAt, so the test has to stop
        // itself here.
        ASSERT_FALSE(HasFatalFailure());
        const std::size_t before = c.table ? ServerRows(c.table) : 0;
        // The server does the work and then loses the answer. This is the case where a careless
        // resend would do the work twice. The fault is set once, so the second send gets its
        // reply.
        server->InjectFault(c.api, {Kind::DropAfterApply});
        ASSERT_TRUE(RunUntilRetriedAnd([&] {
            // The second send must be part of the goal: the server already stands at the new state
            // after the first one, so the state alone would end the wait before the dialog was
            // answered. A case that names a screen waits for that screen, the others for the
            // state.
            return server->CallsOf(c.api).size() >= 2 &&
                   (*c.screen ? client->CurrentScreen() == c.screen
                              : ServerState() == c.serverState);
        })) << c.api
            << " sent " << server->CallsOf(c.api).size() << " times, " << retries << " retries, on "
            << client->CurrentScreen() << ", dialog "
            << (client->TopDialog() ? tarvik_test::ClientHarness::MessageOf(*client->TopDialog())
                                    : std::string("none"))
            << ", errors " << ::testing::PrintToString(client->log.Errors());
        EXPECT_EQ(retries, 1);
        EXPECT_EQ(server->CallsOf(c.api).size(), 2u);
        EXPECT_EQ(server->AppliedCount(c.api), 1);
        if (c.table) {
            EXPECT_EQ(ServerRows(c.table), before + c.added);
        }
        EXPECT_EQ(ServerState(), c.serverState);
        // Some further frames give a late dialog time to appear before its absence is checked.
        client->StepFrames(30);
        EXPECT_EQ(client->TopDialog(), nullptr);
    }
}

// The tutorial battle's start losing its reply: the retried start gets the first answer, the
// stage's stamina is paid once and the battle opens on the world's stage.
TEST_F(TutorialRetry, ALostBattleStartIsAnsweredOnceAndTheBattleOpens) {
    // The battle can be built only if the stage's master row is on the device, so this test needs
    // real content to download. The last test in the file skips that step and gets an error dialog
    // in place of the battle.
    content = std::make_unique<tarvik_test::FakeContentServer>();
    for (auto& file :
         tarvik_test::FakeContentServer::WorldContent(TARVIK_FAKE_WORLD, TARVIK_WORLD_MASTERS))
        content->AddFile(std::move(file));
    content->Start();
    // The first download brings the world's master rows, the tutorial's stages among them.
    StartAt(102, 102, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntilScreen("DonwloadPop"));
    client->StepFrames(10);
    auto* pop =
        Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::DownloadPopPresenter>();
    ASSERT_NE(pop, nullptr);
    // Starts the full download. Its closing notice is answered later, inside RunUntilRetriedAnd.
    Vornex::ExTrigger::OnForceClick(pop->allButton.Get());
    engine::JsonDict world = server->World();
    // Read before the battle start has been sent, as the base for the payment check at the end.
    const std::int64_t stamina =
        tarvik_test::world_rows::Int(*tarvik_test::world_rows::AccountRow(world), "stamina");
    server->InjectFault("StartBattle", {Kind::DropAfterApply});
    ASSERT_TRUE(RunUntilRetriedAnd([&] {
        return server->CallsOf("StartBattle").size() >= 2 && client->CurrentScreen() == "Battle";
    })) << "StartBattle sent "
        << server->CallsOf("StartBattle").size() << " times, on " << client->CurrentScreen()
        << ", errors " << ::testing::PrintToString(client->log.Errors());
    // A battle that opens and then fails would log an error or raise a dialog in these frames, and
    // the checks below would see it.
    client->StepFrames(60);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(server->CallsOf("StartBattle").size(), 2u);
    EXPECT_EQ(server->AppliedCount("StartBattle"), 1);
    EXPECT_EQ(client->CurrentScreen(), "Battle");
    EXPECT_EQ(client->TopDialog(), nullptr);
    EXPECT_EQ(client->log.Errors(), std::vector<std::string>{});
    world = server->World();
    auto stage = tarvik_test::world_rows::RowById(tarvik_test::MasterRows("Stage"),
                                                  Tarvik::TutorialManager::TutorialFirstStageId);
    ASSERT_TRUE(stage.has_value());
    const std::int64_t paid = tarvik_test::world_rows::Int(*stage, "consumeStamina");
    // The price comes from the stage's master row, so the check follows the data. A start applied
    // twice would leave stamina - 2 * paid.
    EXPECT_EQ(tarvik_test::world_rows::Int(*tarvik_test::world_rows::AccountRow(world), "stamina"),
              stamina - paid);
}

// The birthday, gender and name calls each losing their reply once: each is retried, applied
// once, and the road reaches Home with the entry the player made.
TEST_F(TutorialRetry, ALostEntryReplyIsRetriedAppliedOnceAndTheRoadGoesOn) {
    // One call loses its reply per round while the other two go through, so exactly one retry is
    // expected whichever call it is.
    for (const char* api : {"SetProfileBirthday", "SetProfileSex", "ChangeName"}) {
        SCOPED_TRACE(api);
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        server.reset();
        retries = 0;
        // With server and device both at 106 the restart itself posts nothing, so the posts
        // checked below come from the entry alone.
        StartAt(106, 106);
        ASSERT_FALSE(HasFatalFailure());
        server->InjectFault(api, {Kind::DropAfterApply});
        ASSERT_TRUE(RunUntilScreen("TutorialUser"));
        client->StepFrames(5);
        auto* user =
            Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::TutorialUserPresenter>();
        ASSERT_NE(user, nullptr);
        TapIn("TutorialUser", "yesButton");
        ASSERT_TRUE(RunUntilScreen("TutorialConfirmBirthdayPop"));
        client->StepFrames(3);
        TapIn("TutorialConfirmBirthdayPop", "okButton");
        // Fetched while the name entry is still hidden; its node turning active is the sign that
        // the birthday step is over.
        auto* name = user->tutorialUserNamePresenter.Get();
        ASSERT_TRUE(RunUntilRetriedAnd([&] { return name->GetNode()->ActiveInHierarchy(); }));
        client->StepFrames(5);
        name->inputField->SetText("さくら");
        client->Tap(*name->okButton->GetNode());
        client->PlayInput();
        // For ChangeName the goal asks for the second send, for the other calls one is enough. The
        // retry has to be finished here, because RunUntilHome answers no retry dialog.
        ASSERT_TRUE(RunUntilRetriedAnd([&] {
            return server->CallsOf("ChangeName").size() >=
                       (std::string(api) == "ChangeName" ? 2u : 1u) &&
                   Posted().size() >= 2;
        }));
        ASSERT_TRUE(RunUntilHome());
        EXPECT_EQ(retries, 1);
        EXPECT_EQ(server->CallsOf(api).size(), 2u);
        EXPECT_EQ(server->AppliedCount(api), 1);
        EXPECT_EQ(Posted(), (std::vector<std::int64_t>{107, 108}));
        engine::JsonDict world = server->World();
        const engine::JsonDict* account = tarvik_test::world_rows::AccountRow(world);
        ASSERT_NE(account, nullptr);
        // The test confirms the entry screen without touching its birthday or gender choices, so
        // 0101 and 1 are what the screen offers when it opens.
        EXPECT_EQ(tarvik_test::world_rows::Text(*account, "birthday"), "0101");
        EXPECT_EQ(tarvik_test::world_rows::Int(*account, "sex"), 1);
        EXPECT_EQ(tarvik_test::world_rows::Text(*account, "name"), "さくら");
    }
}

// A battle this device cannot build (its master rows lack the stage) says so and waits for the
// player: the tutorial does not start it again on its own, over and over.
TEST_F(TutorialRetry, ABattleThatCannotBeBuiltIsStartedOnceUntilThePlayerAnswers) {
    // The device is marked as having finished its first download, but this test sets up no
    // content, so the stage's row is not there. No fault is injected either: RunUntilRetriedAnd
    // serves only to tap through the prologue.
    StartAt(102, 102);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntilRetriedAnd([&] { return !server->CallsOf("StartBattle").empty(); }));
    ASSERT_TRUE(client->RunUntil([&] { return client->TopDialog() != nullptr; }, 3000));
    // The dialog is left unanswered for 300 frames; a tutorial that restarted the battle by itself
    // would show a second StartBattle call by then.
    client->StepFrames(300);
    ASSERT_NE(client->TopDialog(), nullptr);
    EXPECT_EQ(tarvik_test::ClientHarness::MessageOf(*client->TopDialog()),
              "バトルデータが正しくありません。");
    EXPECT_EQ(server->CallsOf("StartBattle").size(), 1u);
}

}  // namespace
}  // namespace tutorial_test
