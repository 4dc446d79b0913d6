/*
 * Drives the client from the title's start tap to the screen that the account should reach,
 * against a fake game server. A test prepares the device's saved record and the server's world,
 * boots, taps its way through, then compares the server's list of calls, the saved record and the
 * level stack. Order matters in the preparation: the server is started before its world is edited,
 * and the path manager is initialised before the record is saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sdk/Sdk.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/screens/FadeManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/tutorial/TutorialBasePresenter.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace title_test {
namespace {

using Strings = std::vector<std::string>;
using Tarvik::LocalUserRepository;

// Takes the list by value, so the caller's is untouched, and drops the named call wherever it
// occurs while keeping the order of the rest: GetUniqueId, Launch, Login becomes Launch, Login.
Strings Without(Strings apis, const std::string& api) {
    apis.erase(std::remove(apis.begin(), apis.end(), api), apis.end());
    return apis;
}

class TitleChain : public TitleFixture {};

TEST_F(TitleChain, ANewPlayerDeclinesTheTermsThenAgreesAndIsHandedToTheTutorial) {
    StartServer();
    // Taken before the boot because the server's world already holds accounts; the last check
    // expects this number plus one.
    std::size_t accounts = server->AccountUuids().size();
    Boot();
    // The load asked for an id: the server made a new account that has not started.
    EXPECT_EQ(Apis(), (Strings{"GetUniqueId"}));
    EXPECT_FALSE(LocalUserRepository::UuId().empty());
    EXPECT_TRUE(Title()->NewUser());
    EXPECT_EQ(Vornex::LevelManager::CommonLevel(), nullptr);

    TapStart();
    TapIn("CommonUserAgreementPop", "noButton");
    // The title's name alone is not enough: TitleReady also waits until the level change has
    // ended, input is back and no dialog is open, so that the next start tap can land.
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    EXPECT_EQ(Apis(), (Strings{"GetUniqueId"}));  // declining sends nothing
    EXPECT_FALSE(LocalUserRepository::HasAgreedTerms());

    TapStart();  // the terms again, and this time agreed
    TapIn("CommonUserAgreementPop", "yesButton");
    ASSERT_TRUE(RunUntilScreen("TutorialBase"));
    // The server's list runs from its start and still holds the id request from the title's load.
    // Leaving that out shows what the second start tap sent, in order.
    EXPECT_EQ(Without(Apis(), "GetUniqueId"),
              (Strings{"Launch", "Login", "GetUserData", "GetNoticeList"}));
    EXPECT_TRUE(LocalUserRepository::HasAgreedTerms());
    EXPECT_FALSE(LocalUserRepository::ShouldGetUserData());
    EXPECT_TRUE(LocalUserRepository::LoginTime().has_value());
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
    // The account row came from the server and the header is not made in the tutorial.
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    ASSERT_NE(user, nullptr);
    // A game state of 0 is what sends this player to the tutorial; 1 would lead to Home, as the
    // hand-over test below shows.
    EXPECT_EQ(static_cast<int>(user->GameState()), 0);
    EXPECT_EQ(Vornex::LevelManager::CommonLevel(), nullptr);

    // A second run on the same data: no new id, no terms, the tutorial again.
    std::string uuid = LocalUserRepository::UuId();
    // Replaces the client but copies its data folder across, while the server object stays alive.
    // The saved id, the agreed terms and the server's list of calls therefore all carry over.
    Restart();
    Boot();
    EXPECT_EQ(LocalUserRepository::UuId(), uuid);
    TapStart();
    ASSERT_TRUE(RunUntilScreen("TutorialBase"));
    // Counted over both runs: the one request belongs to the first.
    EXPECT_EQ(server->CallsOf("GetUniqueId").size(), 1u);
    EXPECT_EQ(server->AccountUuids().size(), accounts + 1);  // only the new player's was added
}

TEST_F(TitleChain, AReturningPlayerGoesThroughTheUpdateToHomeUnderTheHeader) {
    StartServer();
    // A device that played before: its record holds the fixture's account.
    Vornex::PathManager::Initialize();
    LocalUserRepository::SaveUUId(server->FixtureUuid());
    LocalUserRepository::SaveAgreedTerms(true);
    Boot();
    // With an id in the saved record, loading the title sends nothing; the first call comes from
    // the start tap.
    EXPECT_TRUE(Apis().empty());
    TapStart();
    ASSERT_TRUE(RunUntilScreen("Home"));
    EXPECT_EQ(Apis(), (Strings{"Launch", "Login", "GetUserData", "GetNoticeList"}));
    auto* common = Vornex::LevelManager::CommonLevel();
    ASSERT_NE(common, nullptr);
    auto* header = common->FindPresenter<Tarvik::CommonHeaderPresenter>();
    ASSERT_NE(header, nullptr);
    client->StepFrames(2);
    EXPECT_EQ(header->userRankText->GetText(), "12");
    // Skips the two digits of the current stamina and checks just the maximum: "35/60" would leave
    // "/60". A current value of one or three digits would fail here.
    EXPECT_EQ(header->userStaminaText->GetText().substr(2), "/60");
    EXPECT_TRUE(header->GetNode()->ActiveInHierarchy());  // shown on Home
    EXPECT_FALSE(header->homeButton->GetNode()->ActiveSelf());
    EXPECT_TRUE(header->rank->ActiveSelf());
    EXPECT_EQ(Vornex::LevelManager::LevelCount(), 1);
    EXPECT_EQ(Tarvik::StaminaManager::Current().MaxStamina(), 60);
}

TEST_F(TitleChain, TheHandOverFollowsTheAccountsGameState) {
    struct Case {
        int gameState;
        const char* screen;
    };
    // The choice is no simple threshold: 1 and 3 go to Home, while 0 below them and 100 and 108
    // above them go to the tutorial.
    for (Case c : {Case{0, "TutorialBase"}, Case{100, "TutorialBase"}, Case{108, "TutorialBase"},
                   Case{1, "Home"}, Case{3, "Home"}}) {
        SCOPED_TRACE(c.gameState);
        // The old client is destroyed first; assigning alone would build the new one while the old
        // one still lives. The server is replaced as well, though its state folder stays the same
        // for all the cases.
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        server.reset();
        StartServer();
        server->EditWorld([&](engine::JsonDict& world) {
            // Works through references into the world, so that the server's own first account row
            // is changed and not a copy.
            auto& rows = *world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList();
            rows.front().AsDict()->Set("gameState", static_cast<std::int64_t>(c.gameState));
        });
        // The cache outlives the client object, so what the previous case left in it is dropped
        // before the new record is saved.
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
        LocalUserRepository::SaveUUId(server->FixtureUuid());
        LocalUserRepository::SaveAgreedTerms(true);
        Boot();
        TapStart();
        ASSERT_TRUE(RunUntilScreen(c.screen));
    }
}

TEST_F(TitleChain, LaunchWithoutIsExamReadsFalseAndATextTrueReadsTrue) {
    StartServer();
    // No unread news: Home's help is what opens over it.
    server->EditWorld([](engine::JsonDict& world) { world.Set("notices", engine::JsonList{}); });
    Vornex::PathManager::Initialize();
    LocalUserRepository::SaveUUId(server->FixtureUuid());
    LocalUserRepository::SaveAgreedTerms(true);
    // Answers Launch with the flag as text, "True", where a boolean might be expected; it has to
    // read as true.
    server->Handle("Launch", [](const tarvik_test::FakeGameServer::Call&, engine::JsonDict&) {
        return tarvik_test::FakeGameServer::Reply{0, engine::JsonDict{{"isExam", "True"}}, "",
                                                  std::nullopt};
    });
    Boot();
    TapStart();
    // An exam build counts every help page unread: Home's help opens over it.
    ASSERT_TRUE(RunUntilScreen("TutorialFastPopup"));
    TapIn("TutorialFastPopup", "closeButton");
    ASSERT_TRUE(RunUntilScreen("Home"));
    EXPECT_TRUE(Tarvik::AppConfig::IsExam());

    // Takes the place of the first handler while the same client keeps running. The flag is still
    // true from the earlier Launch, so the final check shows that a reply without the key sets it
    // back to false and does not leave the old value standing.
    server->Handle("Launch", [](const tarvik_test::FakeGameServer::Call&, engine::JsonDict&) {
        return tarvik_test::FakeGameServer::Reply{0, engine::JsonDict{}, "", std::nullopt};
    });
    Tarvik::LevelUtility::GoTitleLevel();
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    EXPECT_EQ(Vornex::LevelManager::CommonLevel(), nullptr);  // the header went with Home
    TapStart();
    // No help has to be closed this time: Boot saved Home's page as read, and without the exam
    // flag that counts again.
    ASSERT_TRUE(RunUntilScreen("Home"));
    EXPECT_FALSE(Tarvik::AppConfig::IsExam());
}

TEST_F(TitleChain, ALoginWithoutAnAccountRowShowsTheValidationDialogThatLeadsBackToTheTitle) {
    StartServer();
    Vornex::PathManager::Initialize();
    LocalUserRepository::SaveUUId(server->FixtureUuid());
    LocalUserRepository::SaveAgreedTerms(true);
    // Empties the account table but leaves the device's id valid, so Login itself is answered and
    // the missing row shows up only afterwards.
    server->EditWorld([](engine::JsonDict& world) {
        world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList()->clear();
    });
    Boot();
    TapStart();
    ASSERT_TRUE(
        client->RunUntil([this] { return client->TopDialog() != nullptr; }, kPatientFrames));
    auto* dialog = client->TopDialog();
    EXPECT_EQ(client->TitleOf(*dialog), Tarvik::Validation::Common::kUnknownErrorTitle);
    EXPECT_EQ(client->MessageOf(*dialog), Tarvik::Validation::Common::kUnknownErrorMessage);
    // The chain stops at Login: neither GetUserData nor GetNoticeList is sent once the row is
    // found missing.
    EXPECT_EQ(Without(Apis(), "GetUniqueId"), (Strings{"Launch", "Login"}));
    ASSERT_TRUE(client->PressDialogButton(1));
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    // Back at the title, it is the one level on the stack, with nothing of the broken login left
    // beneath it.
    EXPECT_EQ(Vornex::LevelManager::LevelCount(), 1);
}

}  // namespace
}  // namespace title_test
