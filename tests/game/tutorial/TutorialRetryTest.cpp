// Each call of the tutorial's road losing its reply once: the retry dialog sends it again, the
// server applies it once, and the road goes on.
#include <gtest/gtest.h>

#include "framework/trigger/ExTrigger.h"
#include "game/scenario/StoryPresenter.h"
#include "tests/game/tutorial/TutorialFixture.h"
#include "tests/support/world/WorldRows.h"

namespace tutorial_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;

class TutorialRetry : public TutorialFixture {
protected:
    std::size_t ServerRows(const char* table) const {
        engine::JsonDict world = server->World();
        return tarvik_test::world_rows::Rows(world, table).size();
    }
    std::int64_t ServerState() const {
        engine::JsonDict world = server->World();
        const engine::JsonDict* row = tarvik_test::world_rows::AccountRow(world);
        return row ? tarvik_test::world_rows::Int(*row, "gameState") : -1;
    }
    // Taps each scenario line and answers the retry dialog once, until the goal holds.
    bool RunUntilRetriedAnd(const std::function<bool()>& goal) {
        return client->RunUntil(
            [&] {
                if (auto* top = client->TopDialog()) {
                    if (tarvik_test::ClientHarness::TitleOf(*top) == "リトライ" &&
                        !top->ButtonInfoList().empty()) {
                        ++retries;
                        Vornex::ExTrigger::OnForceClick(top->ButtonInfoList()[0].Button->Button());
                    }
                    return false;
                }
                for (Tarvik::StoryPresenter* story :
                     engine::FindObjectsOfType<Tarvik::StoryPresenter>())
                    if (story->tapSurface && story->tapSurface->ActiveInHierarchy() &&
                        client->input.IsIdle()) {
                        client->Tap(*story->tapSurface);
                        client->PlayInput();
                    }
                return goal();
            },
            20000);
    }
    int retries = 0;
};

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
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        server.reset();
        retries = 0;
        StartAt(c.state, c.state);
        ASSERT_FALSE(HasFatalFailure());
        const std::size_t before = c.table ? ServerRows(c.table) : 0;
        server->InjectFault(c.api, {Kind::DropAfterApply});
        ASSERT_TRUE(RunUntilRetriedAnd([&] {
            return server->CallsOf(c.api).size() >= 2 &&
                   (*c.screen ? client->CurrentScreen() == c.screen
                              : ServerState() == c.serverState);
        }));
        EXPECT_EQ(retries, 1);
        EXPECT_EQ(server->CallsOf(c.api).size(), 2u);
        if (c.table) {
            EXPECT_EQ(ServerRows(c.table), before + c.added);
        }
        EXPECT_EQ(ServerState(), c.serverState);
        client->StepFrames(30);
        EXPECT_EQ(client->TopDialog(), nullptr);
    }
}

}  // namespace
}  // namespace tutorial_test
