// What keeps a device whole around a transfer: the set-aside data put back from any point a
// kill can leave it at, a refused take-over reply that changes nothing, and the cross-promotion
// links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/UrlOpener.h"
#include "engine/sdk/DeviceSdk.h"
#include "engine/sdk/Sdk.h"
#include "framework/component/ComponentBase.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/api/ExecuteMigrationHttpClient.h"
#include "game/profile/api/GetMigrationUserInfoHttpClient.h"
#include "game/profile/transfer/CommonUrlSchemePresenter.h"
#include "game/profile/transfer/MigrationAssistant.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/profile/transfer/TransferFixture.h"

namespace transfer_test {
namespace {

using Tarvik::MigrationAssistant;

// Has no behaviour of its own: it gives the test a component to start a coroutine on.
class TaskHolder : public Vornex::ComponentBase {
    ENGINE_COMPONENT(TaskHolder)
};

// done turns true only when the awaited work has ended and reported success, so a failed set-aside
// looks to the caller like one that never finishes. The assistant is held by plain pointer and
// must outlive the coroutine; the flag is shared, so either side may let go first.
engine::Task SetAsideThen(MigrationAssistant* assistant, std::shared_ptr<bool> done) {
    auto setAside = std::make_shared<bool>(false);
    co_await assistant->SetAsideLocalData(setAside);
    *done = *setAside;
}

// A missing file reads as an empty string, so a lost table shows as a failed comparison and not as
// an exception.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An output stream does not create folders, so the parents are made first. The unnamed stream
// closes at the end of its statement, so the text is in the file before the next step looks at it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class SetAside : public ::testing::Test {
protected:
    // The runtime member is built before this body runs, so it already stands when the paths are
    // set up.
    SetAside() { Vornex::PathManager::Initialize(); }
    fs::path User() const { return Vornex::SaveLocationConstants::UserData(); }
    fs::path Local() const { return Vornex::SaveLocationConstants::LocalData(); }
    fs::path Aside() const { return MigrationAssistant::SetAsideFolder(); }
    // The two files have different names and texts, so a folder that is lost, or put back in the
    // other's place, is noticed.
    void SeedOwnData() {
        Write(User() / "table-a", "own user rows");
        Write(Local() / "table-b", "own device rows");
    }
    // Checks more than the return of the old rows: rows from the half-written reply must be gone,
    // so the live folder has to be replaced and not merged, and no set-aside data may remain.
    void ExpectOwnData() {
        EXPECT_EQ(Read(User() / "table-a"), "own user rows");
        EXPECT_EQ(Read(Local() / "table-b"), "own device rows");
        EXPECT_FALSE(fs::exists(User() / "new-rows"));
        EXPECT_FALSE(MigrationAssistant::HasSetAsideData());
    }
    tarvik_test::TestRuntime runtime;
};

// Each state a kill can leave the folders in, from the first rename to the last: the next
// start puts the device's own data back.
TEST_F(SetAside, EveryPointAKillCanStopAtComesBackWhole) {
    struct Case {
        const char* when;
        void (*leave)(const fs::path& user, const fs::path& local, const fs::path& aside);
    };
    // The lambdas capture nothing, so they fit a plain function pointer; that is why the three
    // folders are passed in as arguments.
    const Case cases[] = {
        {"after the first folder moved",
         [](const fs::path& user, const fs::path&, const fs::path& aside) {
             // A rename does not create the target's parent, so the set-aside folder has to exist
             // before anything moves into it.
             fs::create_directories(aside);
             fs::rename(user, aside / user.filename());
         }},
        {"with both aside and the reply half written",
         [](const fs::path& user, const fs::path& local, const fs::path& aside) {
             fs::create_directories(aside);
             fs::rename(user, aside / user.filename());
             fs::rename(local, aside / local.filename());
             // Makes the user folder anew after its rename, so a live copy and a set-aside copy
             // exist together. The set-aside one must win.
             Write(user / "new-rows", "taken-over rows");
         }},
        {"half way back: the live folder gone, its copy still aside",
         [](const fs::path& user, const fs::path& local, const fs::path& aside) {
             fs::create_directories(aside);
             fs::rename(user, aside / user.filename());
             fs::rename(local, aside / local.filename());
             // The device folder is home again while the user folder exists only aside, so the
             // restore must take each folder by itself and not expect to find both.
             fs::rename(aside / local.filename(), local);
         }},
        {"everything back but the empty folder",
         [](const fs::path&, const fs::path&, const fs::path& aside) {
             // Nothing was moved here. An empty set-aside folder must not cost the live data its
             // place, and it must not go on counting as set-aside data.
             fs::create_directories(aside);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // All three folders are cleared, because what one case leaves behind would blend into the
        // state the next one builds.
        fs::remove_all(User());
        fs::remove_all(Local());
        fs::remove_all(Aside());
        SeedOwnData();
        c.leave(User(), Local(), Aside());
        MigrationAssistant::RestoreInterrupted();
        ExpectOwnData();
    }
}

TEST_F(SetAside, SettingAsideKeepsEverythingAndDiscardingLeavesOnlyTheNewData) {
    SeedOwnData();
    MigrationAssistant assistant;
    auto done = std::make_shared<bool>(false);
    auto* owner = engine::Node::Create("Owner")->AddComponent<TaskHolder>();
    owner->StartCoroutine(SetAsideThen(&assistant, done));
    // The coroutine advances only as the runtime is stepped. If the set-aside fails, done stays
    // false, the limit of 600 runs out and the assertion below stops the test.
    runtime.RunUntil([&] { return *done; }, 600);
    ASSERT_TRUE(*done);
    EXPECT_FALSE(fs::exists(User()));
    EXPECT_EQ(Read(Aside() / User().filename() / "table-a"), "own user rows");
    // Plays the part of the account that was taken over, written to the live folder while the old
    // data stands aside.
    Write(User() / "new-rows", "taken-over rows");
    MigrationAssistant::DiscardSetAsideData();
    EXPECT_FALSE(MigrationAssistant::HasSetAsideData());
    EXPECT_EQ(Read(User() / "new-rows"), "taken-over rows");
    EXPECT_FALSE(fs::exists(User() / "table-a"));
    // Nothing left to put back at the next start.
    EXPECT_FALSE(MigrationAssistant::RestoreInterrupted());
    // Read once more after the restore call, so that its false result is backed by unchanged
    // files.
    EXPECT_EQ(Read(User() / "new-rows"), "taken-over rows");
}

// A take-over reply the client refuses (no uuid) changes no saved state, its session id
// included.
class RefusedReply : public TransferFixture {};

TEST_F(RefusedReply, ATakeOverReplyWithoutAUuidLeavesTheSessionAndTablesAsTheyWere) {
    LogInToHome();
    // A fatal assertion inside the login helper leaves only that helper, so the test must stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    // A session the server no longer knows: any reply it reads would replace it.
    Tarvik::LocalUserRepository::SaveSessionId(std::string("session-before"));
    const auto session = Tarvik::LocalUserRepository::SessionId();
    // A precondition: if the server already used this id, an unchanged session at the end would
    // prove nothing.
    ASSERT_NE(server->SessionId(), "session-before");
    const std::int64_t ownUser = Tarvik::UserBasicInfoRepository::GetCurrentUser()->UserId();
    int answers = 0;
    server->Handle("ExecuteMigration", [&answers](const auto&, engine::JsonDict& world) {
        tarvik_test::FakeGameServer::Reply reply;
        engine::JsonDict moved = *world.At("tables").AsDict();
        // A marked user id, so that tables taken in from the refused reply would show in the last
        // check.
        moved.At("userBasicInfo").AsList()->at(0).AsDict()->Set("userId", 999999);
        reply.result = moved;  // no uuid
        ++answers;
        return reply;
    });
    // Calls the client class directly, with no pop and no set-aside around it. Nothing here could
    // put old data back, so the unchanged state must come from the reply not being saved at all.
    auto call = std::make_shared<Tarvik::ExecuteMigrationHttpClient>("CODE", "PASSWORD", 2);
    auto wait = Tarvik::ApiCallWait::Start(call->CallAPI(false));
    ASSERT_TRUE(client->RunUntil([&] { return wait->IsDone(); }, kPatientFrames));
    EXPECT_TRUE(wait->IsFailed());
    // Shows that the failure came from this reply, and that the refusal did not lead to a second
    // request.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), session);
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->UserId(), ownUser);
}

// The real limit on guessing is the server's: five wrong guesses lock a code, and five
// unknown codes lock their caller, for ten minutes of the server's clock, right answers too.
class GuessingLimit : public TransferFixture {};

TEST_F(GuessingLimit, TheServerLocksGuessingWhateverThePopCounts) {
    LogInToHome();
    ASSERT_FALSE(HasFatalFailure());
    // Gives 0 for a successful look-up, the server's result code for a refused one and -1 for any
    // other error. It goes round the pop, so the pop's own count cannot step in. EXPECT is used
    // because a fatal assertion cannot return from a lambda that yields a value.
    auto lookUp = [this](const std::string& code, const std::string& password) {
        auto info = std::make_shared<Tarvik::GetMigrationUserInfoHttpClient>(code, password);
        auto wait = Tarvik::ApiCallWait::Start(info->CallAPI(false));
        EXPECT_TRUE(client->RunUntil([&] { return wait->IsDone(); }, kPatientFrames));
        // Closes the dialogs a refusal opened, so that they do not pile up over the next look-up.
        for (auto* dialog : client->OpenDialogs()) dialog->Dismiss();
        client->StepFrames(30);
        if (!wait->IsFailed()) return 0;
        try {
            // The stored exception can be told apart by type only by throwing it again.
            std::rethrow_exception(wait->Error());
        } catch (const Tarvik::TarvikException& e) {
            return static_cast<int>(e.ResultCode());
        } catch (...) {
        }
        return -1;
    };
    struct Case {
        const char* what;
        std::string wrongCode, wrongPassword;
    };
    // The second case sends the right password with a code the server does not know, so only the
    // code is at fault and the other of the two limits is met.
    for (const Case& c : {Case{"wrong passwords", "MIGRATE0002", "guess"},
                          Case{"unknown codes", "NO-SUCH-CODE", "p+&%= かな "}}) {
        SCOPED_TRACE(c.what);
        // Four failures stay one short of the lock. Were they not forgotten after the success
        // below, the next round's first failure would be the fifth, and its later ones would
        // answer 10 instead of 4.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(lookUp(c.wrongCode, c.wrongPassword), 4);
        EXPECT_EQ(lookUp("MIGRATE0002", "p+&%= かな "), 0);  // the count starts again
        // The fifth failure still answers 4: it sets the lock, and the lock shows from the next
        // look-up on.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(lookUp(c.wrongCode, c.wrongPassword), 4);
        EXPECT_EQ(lookUp("MIGRATE0002", "p+&%= かな "), 10);
        // Only the server's clock is moved, by 600 seconds. The success that follows also leaves
        // the next case with a fresh count.
        server->SetClock(server->Clock().AddSeconds(10 * 60));
        EXPECT_EQ(lookUp("MIGRATE0002", "p+&%= かな "), 0);
    }
}

class CrossPromotion : public TransferFixture {};

TEST_F(CrossPromotion, EachButtonOpensTheDeepLinkWhenTheGameIsInstalledElseTheTrackerLink) {
    LogInToHome();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(client->SettleOnHome());
    Vornex::LevelManager::PushSubLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::CommonTobble),
                                       true);
    auto* pop = Ready<Tarvik::CommonUrlSchemePresenter>("CommonTobble");
    ASSERT_NE(pop, nullptr);
    auto* opener = dynamic_cast<engine::RecordingUrlOpener*>(&engine::UrlOpener::Current());
    ASSERT_NE(opener, nullptr);
    // The reference cast throws if another device type is installed, where the pointer cast above
    // gives null and is asserted. Both recorders let the test set the installed games and read the
    // opened links.
    auto& device = dynamic_cast<engine::RecordingDeviceSdk&>(engine::Sdk::Device());
    const std::string tracker = std::string(Tarvik::CommonUrlSchemePresenter::kTrackerBase) + "/" +
                                Tarvik::CommonUrlSchemePresenter::kCampaignToken +
                                "?campaign=fc&adgroup=";
    const std::string deep =
        std::string(Tarvik::CommonUrlSchemePresenter::kDeepLinkBase) + "/vessamire";
    struct Case {
        const char* button;
        bool installed;
        std::string url;
    };
    // The digit follows the button: 1 for the tutorial, 2 for the rank and 3 for the stage, in
    // both kinds of link. The stage button is pressed twice in a row, so the same link has to open
    // again.
    const Case cases[] = {
        {"clearTutorialButton", false, tracker + "1"}, {"clearRankButton", false, tracker + "2"},
        {"clearStageButton", false, tracker + "3"},    {"clearStageButton", false, tracker + "3"},
        {"clearRankButton", true, deep + "2"},         {"clearTutorialButton", true, deep + "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Set afresh for each case and never empty, so the deep link must depend on the game's own
        // package name and not on some package being present.
        device.installedPackages = {"app.stand.in"};
        if (c.installed)
            device.installedPackages.push_back(Tarvik::CommonUrlSchemePresenter::kPackageName);
        // Waiting on the count is what catches the repeated link, since the last entry alone would
        // look the same before and after.
        const std::size_t before = opener->opened.size();
        TapIn("CommonTobble", c.button);
        ASSERT_TRUE(client->RunUntil([&] { return opener->opened.size() > before; }, 600));
        EXPECT_EQ(opener->opened.back(), c.url);
        EXPECT_EQ(client->CurrentScreen(), "CommonTobble");  // the pop stays open
    }
    TapIn("CommonTobble", "closeButton");
    ASSERT_TRUE(client->RunUntil([this] { return client->SubLevelCount() == 0; }, 600));
}

}  // namespace
}  // namespace transfer_test
