// The fake game server's accounts: each device's own world, and the state folder that keeps
// them across runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/api/session/GetUniqueIdHttpClient.h"
#include "game/api/session/LaunchHttpClient.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"
#include "tests/game/api/ApiFixture.h"
#include "tests/support/FaultInjection.h"

namespace api_test {
namespace {

// Adds a folder for server state and helpers that run session calls one at a time. The helpers
// return the finished wait or the new uuid, so a test can follow a single account.
class FakeAccounts : public ApiFixture {
protected:
    FakeAccounts() {
        // The process id and the test's name make the folder unique, so tests running side by side
        // do not share state.
        folder = std::filesystem::temp_directory_path() /
                 ("fake-accounts-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name. The folder is not
        // created here.
        std::filesystem::remove_all(folder);
    }
    ~FakeAccounts() override { std::filesystem::remove_all(folder); }
    // Drives frames until the call ends and returns the wait whether it succeeded or failed; the
    // caller checks which.
    std::shared_ptr<Tarvik::ApiCallWait> Call(std::shared_ptr<Tarvik::TarvikHttpClient> c) {
        auto wait = Tarvik::ApiCallWait::Start(c->CallAPI(false));
        client.RunUntil([&] { return wait->IsDone(); }, 400000);
        return wait;
    }
    // A new account, launched: the device's session is that account's.
    std::string NewLaunchedAccount(tarvik_test::FakeGameServer& on) {
        // Points the device at the given server, and this stays in force after the helper returns.
        Tarvik::ApiManager::SetBaseUrl(on.BaseUrl());
        // The order is fixed: the first call gives the uuid, and Launch needs that uuid to open
        // the account's session.
        auto made = Call(std::make_shared<Tarvik::GetUniqueIdHttpClient>());
        EXPECT_FALSE(made->IsFailed());
        const std::string uuid = made->Result()->Result()->At("uuid").AsString();
        EXPECT_FALSE(Call(std::make_shared<Tarvik::LaunchHttpClient>(2, uuid))->IsFailed());
        return uuid;
    }
    // Reads the last account row of a world. The world must have a userBasicInfo table with at
    // least one row, as no step is checked for null.
    static engine::JsonValue GameState(const engine::JsonDict& world) {
        return world.At("tables")
            .AsDict()
            ->At("userBasicInfo")
            .AsList()
            ->back()
            .AsDict()
            ->At("gameState");
    }
    std::filesystem::path folder;
};

TEST_F(FakeAccounts, EachSessionWorksOnItsOwnAccount) {
    const std::string uuid = NewLaunchedAccount(server);
    // Only the launched account moves to 101; the fixture's own device stays at 1, which shows
    // that the session picks the world.
    ASSERT_FALSE(Call(std::make_shared<Tarvik::ProgressTutorialHttpClient>(101))->IsFailed());
    EXPECT_EQ(GameState(server.World(uuid)), engine::JsonValue(101));
    EXPECT_EQ(GameState(server.World()), engine::JsonValue(1));  // the fixture's device
    EXPECT_EQ(server.CallsOf("ProgressTutorial")[0].uuid, uuid);
    // An unknown uuid opens no session.
    auto refused = Call(std::make_shared<Tarvik::LaunchHttpClient>(2, "no-such-device"));
    ASSERT_TRUE(refused->IsFailed());
    EXPECT_TRUE(Tarvik::TarvikHttpClient::IsJudged(refused->Error()));
}

TEST_F(FakeAccounts, TheStateFolderKeepsTheAccountsAcrossRuns) {
    std::string uuid;
    {
        // The inner block ends the first server before the second one opens the same folder.
        tarvik_test::FakeGameServer first(
            {tarvik_test::FakeGameServer::DefaultWorldFile(), folder.string()});
        uuid = NewLaunchedAccount(first);
        ASSERT_FALSE(Call(std::make_shared<Tarvik::ProgressTutorialHttpClient>(103))->IsFailed());
    }
    // After the first server has gone, the state file is the one thing left in the folder.
    EXPECT_EQ(tarvik_test::FolderListing(folder),
              std::vector<std::string>{tarvik_test::FakeGameServer::StateFileName()});
    tarvik_test::FakeGameServer second(
        {tarvik_test::FakeGameServer::DefaultWorldFile(), folder.string()});
    // The second server has had no calls yet, so the 103 can only have come from the folder.
    EXPECT_EQ(GameState(second.World(uuid)), engine::JsonValue(103));
    // Launch again with the stored uuid: the same account, a new session, a later clock.
    Tarvik::ApiManager::SetBaseUrl(second.BaseUrl());
    // The device must be pointed at the second server first, or the launch would go to the address
    // of the one that has ended.
    ASSERT_FALSE(Call(std::make_shared<Tarvik::LaunchHttpClient>(2, uuid))->IsFailed());
    EXPECT_EQ(second.AccountOfSession(second.SessionId()), uuid);
    EXPECT_NE(second.SessionId(), "session-1");
}

TEST_F(FakeAccounts, AStateFileThatFailsToParseStopsTheServerAndStaysAsItWas) {
    std::filesystem::create_directories(folder);
    const auto file = folder / tarvik_test::FakeGameServer::StateFileName();
    // The unnamed stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the server reads it.
    std::ofstream(file) << "{\"accounts\": ";
    EXPECT_THROW(tarvik_test::FakeGameServer(
                     {tarvik_test::FakeGameServer::DefaultWorldFile(), folder.string()}),
                 std::runtime_error);
    // The failed start must not replace the file with a fresh state: its text is the same as
    // before.
    EXPECT_EQ(tarvik_test::ReadWhole(file), "{\"accounts\": ");
}

}  // namespace
}  // namespace api_test
