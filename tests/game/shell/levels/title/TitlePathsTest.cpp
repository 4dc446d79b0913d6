// The title's other paths through the screen, over the fake servers: the title menu, the
// takeover of a moved account, the replay of an unsettled call, and the notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/screens/FadeManager.h"
#include "game/api/RequestEnvelope.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/levels/title/CommonTitleMenuPresenter.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace title_test {
namespace {

using Strings = std::vector<std::string>;
using Tarvik::LocalLastApiRepository;
using Tarvik::LocalUserRepository;
using Kind = tarvik_test::FakeGameServer::FaultKind;

// Button ids handed to Answer, which expects the press to succeed, so they must match the ids the
// dialogs give their buttons.
constexpr int kYes = 2;
constexpr int kNo = 3;
constexpr int kOk = 1;

// A folder that does not exist counts as empty, so a clear may either delete the folder or just
// empty it. The existence test comes first because is_empty throws on a missing path. Leftover
// subfolders count as content, even when they hold no files.
bool IsEmptyFolder(const std::string& folder) {
    return !fs::exists(folder) || fs::is_empty(folder);
}

void WriteFile(const fs::path& path) {
    // An ofstream creates no folders. Without this step the open would fail silently and a later
    // check for an emptied folder would pass without proving anything.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Tests seed the device, then Boot, then go on through the menu or TapStart. Extra rows and flags
// belong between the seeding and Boot, so that the client finds them when it starts.
class TitlePaths : public TitleFixture {
protected:
    // A device that played before, with the terms agreed.
    void SeedReturningDevice() {
        // The server has to run first, since the uuid saved below is read from it.
        StartServer();
        Vornex::PathManager::Initialize();
        LocalUserRepository::SaveUUId(server->FixtureUuid());
        LocalUserRepository::SaveAgreedTerms(true);
    }
    // Gives false when kPatientFrames pass without a dialog; it records no test failure itself.
    bool WaitForDialog() {
        return client->RunUntil([this] { return client->TopDialog() != nullptr; }, kPatientFrames);
    }
    // The top dialog's title and message, then the button of that id pressed.
    std::pair<std::string, std::string> Answer(int buttonId) {
        // Without a dialog the result is a pair of empty strings, so a caller that compares the
        // texts fails there. Callers that drop the result find out from their next wait.
        if (!WaitForDialog()) return {};
        client->StepFrames(2);
        auto* dialog = client->TopDialog();
        // The texts are read before the press, because the press may close the dialog and leave
        // the pointer useless.
        auto shown = std::make_pair(client->TitleOf(*dialog), client->MessageOf(*dialog));
        EXPECT_TRUE(client->PressDialogButton(buttonId)) << shown.first;
        return shown;
    }
    void OpenMenu() {
        client->Tap(*Title()->menuButton->GetNode());
        client->PlayInput();
        // A failed ASSERT leaves only this helper, not the test that called it. That is why the
        // first menu test still checks Menu() for null before using it.
        ASSERT_TRUE(RunUntilScreen("CommonTitleMenuPop"));
        client->StepFrames(2);
    }
    Tarvik::CommonTitleMenuPresenter* Menu() const {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front ? front->FindPresenter<Tarvik::CommonTitleMenuPresenter>() : nullptr;
    }
    bool BackOnTitle() {
        return client->RunUntil([this] { return TitleReady(); }, kPatientFrames);
    }
    // Returns what was called after the first occurrence of the name: Login, A, B gives A, B for
    // "Login". An unknown name gives an empty list, the same as a name that came last, so an empty
    // result does not prove that the call was made.
    Strings ApisAfter(const std::string& api) const {
        Strings apis = Apis();
        auto at = std::find(apis.begin(), apis.end(), api);
        return at == apis.end() ? Strings{} : Strings(at + 1, apis.end());
    }
};

// ---- the title menu ----

TEST_F(TitlePaths, TheMenuHidesItsTwoHiddenButtonsClosesAndOpensTheTakeoverPop) {
    SeedReturningDevice();
    Boot();
    OpenMenu();
    auto* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->clearUserDataButton->GetNode()->ActiveInHierarchy());
    EXPECT_FALSE(menu->tutorialSkipButton->GetNode()->ActiveInHierarchy());
    // The menu is a sub level, so the count of main levels stays at one while it is open.
    EXPECT_EQ(client->LevelCount(), 1);

    TapIn("CommonTitleMenuPop", "closeButton");
    ASSERT_TRUE(BackOnTitle());
    EXPECT_EQ(client->SubLevelCount(), 0);

    OpenMenu();
    TapIn("CommonTitleMenuPop", "migrationButton");
    ASSERT_TRUE(RunUntilScreen("CommonTitleMigrationPop"));
    EXPECT_EQ(client->SubLevelCount(), 2);  // the menu stays beneath, switched off
    // Neither opening the menu nor going on to the takeover pop-up sends a call to the server.
    EXPECT_TRUE(Apis().empty());
}

TEST_F(TitlePaths, ClearingTheCacheAsksFirstAndEmptiesOnlyTheDownloadFolders) {
    struct Case {
        int gameState;
        // What IsDownloadedFirstTime must answer once the cache is cleared: true for gameState 1,
        // false for 101.
        bool firstTimeMarkAfter;
    };
    // In the tutorial the first-time download mark is cleared; past it, it stays.
    for (Case c : {Case{1, true}, Case{101, false}}) {
        SCOPED_TRACE(c.gameState);
        // The old harness is destroyed before the next is built; assigning directly would
        // construct the new one while the old one still lives. Client, server and cache are all
        // replaced, so the second case does not start on what the first left behind.
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
        server.reset();
        Vornex::CacheManager::ClearCache();
        SeedReturningDevice();
        LocalUserRepository::CompletedFirstTimeDownlad();
        Tarvik::UserBasicInfoRepository::Insert(
            engine::JsonDict{{"id", 1}, {"userId", 5}, {"gameState", c.gameState}});
        Tarvik::UserBasicInfoRepository::SaveSync(true);
        // Set to false here so that the true expected after the clear can only come from the clear
        // itself.
        LocalUserRepository::SaveShouldGetUserData(false);
        const std::string versions = Vornex::SaveLocationConstants::AssetVersion();
        const std::string bundles = Vornex::SaveLocationConstants::AssetBundle();
        const std::string userData = Vornex::SaveLocationConstants::UserData();
        WriteFile(fs::path(versions) / "versions.json");
        // The file lies two folders down, so the clear has to remove the nested folders too;
        // deleting only top-level files would leave "chara" and fail the check.
        WriteFile(fs::path(bundles) / "chara" / "deep" / "bundle.bin");
        Boot();
        // Makes the later check mean something: the user data folder can only be seen to survive
        // if it held something before.
        ASSERT_FALSE(IsEmptyFolder(userData));

        // No changes nothing and leaves the menu open.
        OpenMenu();
        TapIn("CommonTitleMenuPop", "clearCacheButton");
        auto asked = Answer(kNo);
        EXPECT_EQ(asked.first, Tarvik::CommonTitleMenuPresenter::kCacheTitle);
        EXPECT_EQ(asked.second, Tarvik::CommonTitleMenuPresenter::kCacheQuestion);
        // Gives a wrong deletion or an unwanted close some frames to show itself before the
        // checks.
        client->StepFrames(30);
        EXPECT_EQ(client->CurrentScreen(), "CommonTitleMenuPop");
        EXPECT_FALSE(IsEmptyFolder(versions));
        EXPECT_FALSE(IsEmptyFolder(bundles));

        // Yes: the done dialog comes only once both folders are empty.
        TapIn("CommonTitleMenuPop", "clearCacheButton");
        Answer(kYes);
        // Waits for the message, not just for a dialog, so that the question still on screen is
        // not taken for the done dialog.
        ASSERT_TRUE(client->RunUntil(
            [this] {
                auto* top = client->TopDialog();
                return top &&
                       client->MessageOf(*top) == Tarvik::CommonTitleMenuPresenter::kCacheDone;
            },
            kPatientFrames));
        EXPECT_TRUE(IsEmptyFolder(versions));
        EXPECT_TRUE(IsEmptyFolder(bundles));
        EXPECT_FALSE(IsEmptyFolder(userData));  // the player's data stays
        // The loading display must already be down when the done dialog asks for its tap.
        EXPECT_FALSE(Tarvik::LoadingManager::IsShow());
        EXPECT_TRUE(LocalUserRepository::ShouldGetUserData());
        EXPECT_EQ(LocalUserRepository::IsDownloadedFirstTime(), c.firstTimeMarkAfter);

        Answer(kOk);
        ASSERT_TRUE(BackOnTitle());
        EXPECT_EQ(client->SubLevelCount(), 0);
        EXPECT_FALSE(Vornex::FadeManager::IsFading());
        // The log is empty for the whole pass: clearing the cache and returning to the title needs
        // no server call.
        EXPECT_TRUE(Apis().empty());
    }
}

TEST_F(TitlePaths, TheSocialButtonIgnoresInputForItsWaitBeforeTheBrowserOpens) {
    SeedReturningDevice();
    Boot();
    auto* opener = dynamic_cast<engine::RecordingUrlOpener*>(&engine::UrlOpener::Current());
    // The cast gives null unless the opener in place is the recording one, and the test stops
    // there.
    ASSERT_NE(opener, nullptr);
    // Counting from here keeps links opened earlier from ending the wait below.
    std::size_t before = opener->opened.size();
    OpenMenu();
    TapIn("CommonTitleMenuPop", "socialButton");
    // With the event system off, further taps reach nothing during the wait; it must be on again
    // once the link has opened.
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
    double tapped = client->Runtime().GetClock().time;
    ASSERT_TRUE(client->RunUntil([&] { return opener->opened.size() > before; }, 600));
    // The clock is read only after TapIn returns, so frames spent there after the press are
    // missing from the difference. The 0.05 seconds allow for that and for time moving in whole
    // frames.
    EXPECT_GE(client->Runtime().GetClock().time - tapped,
              Tarvik::CommonTitleMenuPresenter::kSocialWaitSeconds - 0.05);
    EXPECT_EQ(opener->opened.back(), Tarvik::GameConstants::Link::SocialAccount());
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
    EXPECT_EQ(client->CurrentScreen(), "CommonTitleMenuPop");
}

TEST_F(TitlePaths, TheContactPageLeadsToTheInquiryFormOrBackToTheMenu) {
    SeedReturningDevice();
    Boot();
    OpenMenu();
    TapIn("CommonTitleMenuPop", "contactButton");
    ASSERT_TRUE(RunUntilScreen("OtherWebView"));
    client->StepFrames(2);
    auto* web = Vornex::LevelManager::ForefrontLevel()
                    ->FindPresenter<Tarvik::CommonWebviewPopupPresenter>();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->Url(), Tarvik::GameConstants::Link::Inquiry());
    EXPECT_EQ(web->title->GetText(), "確 認");
    EXPECT_EQ(web->positiveButtonTitle->GetText(), "お問い合わせ");
    EXPECT_EQ(web->negativeButtonTitle->GetText(), "とじる");

    // The negative button brings the menu back.
    TapIn("OtherWebView", "negativeButton");
    ASSERT_TRUE(RunUntilScreen("CommonTitleMenuPop"));
    // One sub level is left, the menu; the page has been removed and not just covered.
    EXPECT_EQ(client->SubLevelCount(), 1);

    // The positive one puts the form in the page's place, the menu beneath.
    client->StepFrames(2);
    TapIn("CommonTitleMenuPop", "contactButton");
    TapIn("OtherWebView", "positiveButton");
    ASSERT_TRUE(RunUntilScreen("OtherInquiryPop"));
    // Two are the menu and the form. Three would mean that the form was stacked on the page and
    // had not replaced it.
    EXPECT_EQ(client->SubLevelCount(), 2);
}

// ---- takeover of a moved account ----

TEST_F(TitlePaths, AMovedAccountAnsweredNoKeepsItsDataAndIsAskedAgain) {
    SeedReturningDevice();
    LocalUserRepository::SetMigrationFlag(true);
    Boot();
    const std::string uuid = LocalUserRepository::UuId();
    // The second round starts from the title the first No led back to. It gets the same question
    // only if No left the migration flag set, so one round would not prove that.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        client->StepFrames(120);  // the new title's button loops start after its first frames
        TapStart();
        auto asked = Answer(kNo);
        EXPECT_EQ(asked.first, "確 認");
        EXPECT_EQ(asked.second, Tarvik::TitlePresenter::kMigratedMessage);
        ASSERT_TRUE(BackOnTitle());
        EXPECT_EQ(LocalUserRepository::UuId(), uuid);
        EXPECT_TRUE(LocalUserRepository::HasMigrated());
        // The question comes before any server call, and No ends the start there.
        EXPECT_TRUE(Apis().empty());
    }
}

TEST_F(TitlePaths, AMovedAccountAnsweredYesStartsOverAsANewDevice) {
    SeedReturningDevice();
    LocalUserRepository::SetMigrationFlag(true);
    Boot();
    const std::string uuid = LocalUserRepository::UuId();
    client->StepFrames(120);
    TapStart();
    Answer(kYes);
    // The stored user must be gone before waiting for the title. Otherwise the old title, still
    // standing, could satisfy BackOnTitle before the data was dropped.
    ASSERT_TRUE(client->RunUntil([] { return !LocalUserRepository::FirstOrNull(); }, 600));
    ASSERT_TRUE(BackOnTitle());
    EXPECT_FALSE(LocalUserRepository::HasMigrated());
    EXPECT_NE(LocalUserRepository::UuId(), uuid);
    // The seeded device booted without a call, so this single one belongs to the fresh start after
    // Yes, which needs a new id.
    EXPECT_EQ(Apis(), (Strings{"GetUniqueId"}));
    EXPECT_TRUE(Title()->NewUser());
}

// ---- replay of an unsettled call ----

TEST_F(TitlePaths, AnUnsettledCallIsSentAgainAtLoginBeforeTheChainGoesOn) {
    struct Case {
        const char* name;
        // An empty value means that the server answers without an injected fault.
        std::optional<Kind> fault;
        bool reachesHome;
        // The exact calls expected after Login, in order. The replay has to come before
        // GetUserData, and a chain that stops early shows as a shorter list.
        Strings afterLogin;
    };
    const std::string api = "UpdateNormalMission";
    const Case cases[] = {
        {"success", std::nullopt, true, {api, "GetUserData", "GetNoticeList"}},
        // The server judged it: settled, and the chain ends after its dialog.
        {"result code", Kind::ResultCode, false, {api}},
        // Lost on the way: the retry dialog sends the same body again.
        {"transport", Kind::Status500, true, {api, api, "GetUserData", "GetNoticeList"}},
        // No client knows the name: settled and dropped.
        {"unknown name", std::nullopt, true, {"GetUserData", "GetNoticeList"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.reset();
        client = std::make_unique<tarvik_test::ClientHarness>();
        engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
        server.reset();
        Vornex::CacheManager::ClearCache();
        SeedReturningDevice();
        // The name is turned into a string so that the texts are compared and not the pointers.
        // Only this case records a name other than the one the server checks below look for.
        const std::string recorded = std::string(c.name) == "unknown name" ? "NoSuchApi" : api;
        const std::string body = Tarvik::RequestEnvelope::Body(Tarvik::RequestEnvelope::Build(
            engine::JsonDict{{"Marker", std::string(c.name)}}, false));
        // Saved before Boot, as if an earlier run had sent the call and never settled it. The
        // marker in the body differs for each case, so a body from another case would not match.
        LocalLastApiRepository::Save(recorded, body);
        if (c.fault) server->InjectFault(api, {*c.fault, 18});
        Boot();
        TapStart();
        // An empty optional never equals a value, so cases without a fault skip this. The press
        // answers the retry dialog, and the second send then gets through.
        if (c.fault == Kind::Status500) Answer(kOk);
        if (c.reachesHome) {
            ASSERT_TRUE(RunUntilScreen("Home"));
        } else {
            auto shown = Answer(kOk);
            EXPECT_FALSE(shown.second.empty());
            // Gives the chain time to go on wrongly; after these frames the client must still be
            // on the title and accept input.
            client->StepFrames(60);
            EXPECT_EQ(client->CurrentScreen(), "Title");
            EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
        }
        EXPECT_EQ(ApisAfter("Login"), c.afterLogin);
        // Holds in all four cases, the rejected and the unknown call included, so the next login
        // has nothing left to replay.
        EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
        // Each send must carry the recorded body unchanged, the retry too. For the unknown name
        // the list is empty and the loop checks nothing.
        for (const auto& call : server->CallsOf(api)) EXPECT_EQ(call.rawBody, body);
    }
}

// ---- notices ----

TEST_F(TitlePaths, TheNoticesStoreOnlyValidOnesKeepReadMarksAndAMissingListIsEmpty) {
    SeedReturningDevice();
    // Notice 1 was read before; notice 2 has ended by the server's clock.
    Tarvik::LocalUserNoticeRepository::SaveNotice(1, Vornex::DateTime(2024, 5, 1),
                                                  Vornex::DateTime(2024, 5, 30));
    // The seeded end, 30 May, differs from the server's 1 June. The checks below can therefore
    // tell an updated row that kept its read mark from a row that was never touched.
    Tarvik::LocalUserNoticeRepository::SetRead(1);
    server->SetClock(Vornex::DateTime(2024, 5, 25, 12, 0, 0));
    Boot();
    TapStart();
    ASSERT_TRUE(RunUntilScreen("Home"));
    // Counts the notices of this login; the ended notice 2 must also be missing from the stored
    // rows, as checked below.
    EXPECT_EQ(Tarvik::TempNoticeRepository::Count(), 2);
    auto one = Tarvik::LocalUserNoticeRepository::FindById(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->IsRead());
    EXPECT_EQ(one->EndDate(), Vornex::DateTime(2024, 6, 1));  // the server's dates
    EXPECT_EQ(Tarvik::LocalUserNoticeRepository::FindById(2), nullptr);

    // The two rounds differ in the reply: the first leaves the noticeList key out, the second
    // sends it with a null value. Both must be read as an empty list, without stopping the login.
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "null list" : "no list");
        server->Handle("GetNoticeList",
                       [present](const tarvik_test::FakeGameServer::Call&, engine::JsonDict&) {
                           engine::JsonDict result;
                           if (present) result.Set("noticeList", engine::JsonValue());
                           return tarvik_test::FakeGameServer::Reply{0, result, "", std::nullopt};
                       });
        // The list is fetched during login, so each round returns to the title and logs in again
        // to meet the new handler.
        Tarvik::LevelUtility::GoTitleLevel();
        ASSERT_TRUE(BackOnTitle());
        TapStart();
        ASSERT_TRUE(RunUntilScreen("Home"));
        // The first login left 2 here, so 0 in the first round shows that the old notices were
        // dropped and not kept.
        EXPECT_EQ(Tarvik::TempNoticeRepository::Count(), 0);
    }
}

}  // namespace
}  // namespace title_test
