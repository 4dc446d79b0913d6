// Taking over an account at the title over the fake servers: the look-up, the confirmations,
// the device's own data set aside until the account is here, and back on every failure.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/NetworkReachability.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/api/MigrationFailedDialog.h"
#include "game/profile/transfer/CommonTitleMigrationPresenter.h"
#include "game/profile/transfer/MigrationAssistant.h"
#include "tests/game/profile/transfer/TransferFixture.h"

namespace transfer_test {
namespace {

using Tarvik::CommonTitleMigrationPresenter;
using Tarvik::LocalUserRepository;
using Tarvik::MigrationAssistant;
using Tarvik::UserBasicInfoRepository;

constexpr const char* kCode = "MIGRATE0002";
// Holds signs with a meaning in web requests, spaces inside and at the end, and Japanese text, so
// it matches only if it reaches the server unchanged.
constexpr const char* kPassword = "p+&%= かな ";
// The key of the taken account's world on the fake server. After a take-over, that world's
// migratedTo entry holds the uuid the new device is given.
constexpr const char* kTakenUuid = "other-device-uuid-0002";

// The helpers follow the player's path: OpenPop from the title, Press for the look-up,
// ConfirmTakeOver up to the Yes, PlaysOnToHome to see whose account is played. The take-over call
// itself is steered by the fault a test injects, which has to be set before ConfirmTakeOver sends
// it.
class TakeOver : public TransferFixture {
protected:
    CommonTitleMigrationPresenter* OpenPop() {
        client->Tap(*Title()->menuButton->GetNode());
        client->PlayInput();
        TapIn("CommonTitleMenuPop", "migrationButton");
        return Ready<CommonTitleMigrationPresenter>("CommonTitleMigrationPop");
    }
    // Does not open anything; it fetches the open pop anew, so the tests need not keep a pointer
    // across presses and dialogs.
    CommonTitleMigrationPresenter* Pop() {
        return Ready<CommonTitleMigrationPresenter>("CommonTitleMigrationPop");
    }
    // Writes both fields every time, so nothing typed for an earlier press carries over.
    void Press(const std::string& code, const std::string& password) {
        CommonTitleMigrationPresenter* pop = Pop();
        ASSERT_NE(pop, nullptr);
        pop->migrationCodeInputField->SetText(code);
        pop->migrationPasswordInputField->SetText(password);
        client->Tap(*pop->migrationButton->GetNode());
        client->PlayInput();
    }
    // A press whose look-up the server refuses: its dialog answered.
    void FailOnce(const std::string& password = "wrong-password") {
        // Waiting for exactly one more call proves that this press was sent; a press stopped by
        // the client would run into the frame limit instead.
        const std::size_t before = server->CallsOf("GetMigrationUserInfo").size();
        Press(kCode, password);
        ASSERT_TRUE(client->RunUntil(
            [&] { return server->CallsOf("GetMigrationUserInfo").size() == before + 1; },
            kPatientFrames));
        Answer(kOk);
    }
    // The press through the account's confirmation, answered Yes.
    void ConfirmTakeOver() {
        Press(kCode, kPassword);
        auto asked = Answer(kYes);
        EXPECT_EQ(asked.first, "引き継ぎ");
        // The whole text is compared, so the account's shown ID, name and rank must come from the
        // look-up. The ID shown, 100002007, is longer than the user id 100002 that the tests read
        // later.
        EXPECT_EQ(
            asked.second,
            "ID：100002007\n引継ぎ 陰陽師：陰陽師段位 48\nを引き継ぎます\nよろしいですか？\n\n"
            "※OSが異なる端末で引き継ぎを行った場合、\n有償無償を問わず幻金石は引き継げません\n"
            "※データを引き継ぐと、既にあるデータは削除されます");
    }
    // Virtual time in steps of a second.
    void StepSeconds(int seconds) {
        // Nine minutes take 540 steps this way, far fewer than frame by frame.
        for (int i = 0; i < seconds; ++i) client->Runtime().Step(1.0);
    }
    std::int64_t PlayedUserId() const {
        auto user = UserBasicInfoRepository::GetCurrentUser();
        // With no user saved it gives 0, so a comparison with a real id fails cleanly instead of
        // reading through null.
        return user ? user->UserId() : 0;
    }
    // From the title's start button to Home: the account the device holds plays.
    void PlaysOnToHome() {
        ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
        client->StepFrames(120);
        TapStart();
        // A taken-over account's device record starts afresh: Home may show its help first.
        ASSERT_TRUE(client->RunUntil(
            [this] {
                return client->CurrentScreen() == "Home" ||
                       client->CurrentScreen() == "TutorialFastPopup";
            },
            kPatientFrames));
    }
};

TEST_F(TakeOver, TheAccountReplacesTheDevicesOwnOnlyOnceTheServerHasAnswered) {
    PlayerAtTitle();
    ASSERT_EQ(PlayedUserId(), 100001);
    const std::string ownUuid = LocalUserRepository::UuId();
    ASSERT_NE(OpenPop(), nullptr);
    // Holds the call open, which gives the test time to look at the folders between the request
    // and its reply.
    server->InjectFault("ExecuteMigration", {Kind::Hold});
    ConfirmTakeOver();
    ASSERT_TRUE(client->RunUntil(
        [&] { return server->RepliesSent() > 0 && !server->CallsOf("ExecuteMigration").empty(); },
        kPatientFrames));
    // While the call runs the device's data is set aside, not deleted.
    EXPECT_TRUE(MigrationAssistant::HasSetAsideData());
    // Missing and empty both count as moved away. The exists test must come first, because
    // is_empty throws on a path that is not there.
    EXPECT_FALSE(fs::exists(Vornex::SaveLocationConstants::UserData()) &&
                 !fs::is_empty(Vornex::SaveLocationConstants::UserData()));
    EXPECT_FALSE(fs::is_empty(MigrationAssistant::SetAsideFolder()));
    server->ReleaseHeld();

    auto done = Answer(kOk);
    EXPECT_EQ(done.second, CommonTitleMigrationPresenter::kDoneMessage);
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    EXPECT_EQ(PlayedUserId(), 100002);
    EXPECT_EQ(LocalUserRepository::LastRank(), 48);
    // The server notes the new uuid in the taken account's world; the device must hold that same
    // one and no longer its own.
    const std::string movedTo = server->World(kTakenUuid).At("migratedTo").AsString();
    EXPECT_EQ(LocalUserRepository::UuId(), movedTo);
    EXPECT_NE(LocalUserRepository::UuId(), ownUuid);
    EXPECT_FALSE(MigrationAssistant::HasSetAsideData());
    // Neither the code nor the password is kept anywhere on the device or in the log.
    const std::string record = TableFileText<Tarvik::LocalLastApiRepository>();
    // The kana stand for the whole password: a copy written as plain text would contain them.
    for (const char* secret : {kCode, "かな"}) {
        EXPECT_EQ(record.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(AnySavedFileHolds(secret)) << secret;
        EXPECT_FALSE(logLines.Contains(secret)) << secret;
    }
    // Goes on to Home to show that the account still plays after the title, and not only that its
    // tables were saved.
    PlaysOnToHome();
    EXPECT_EQ(PlayedUserId(), 100002);
}

TEST_F(TakeOver, ARefusedTakeOverPutsTheDevicesOwnAccountBackAndKeepsThePop) {
    PlayerAtTitle();
    const std::string ownUuid = LocalUserRepository::UuId();
    // Counted before the pop is opened, so that a leftover or a lost file shows in the comparison
    // after the refusal.
    const std::size_t ownFiles = SavedFiles().size();
    ASSERT_NE(OpenPop(), nullptr);
    server->InjectFault("ExecuteMigration", {Kind::ResultCode, 6});
    ConfirmTakeOver();
    auto failed = Answer(kOk);
    EXPECT_EQ(failed.second, Tarvik::MigrationFailedDialog::kMessage);
    auto* pop = Pop();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->migrationCodeInputField->GetText(), kCode);
    // Failed look-ups raise this count; a refused take-over after a good look-up does not.
    EXPECT_EQ(pop->MigrationErrorCount(), 0);
    EXPECT_EQ(PlayedUserId(), 100001);
    EXPECT_EQ(LocalUserRepository::UuId(), ownUuid);
    EXPECT_FALSE(MigrationAssistant::HasSetAsideData());
    EXPECT_EQ(SavedFiles().size(), ownFiles);
    // The account was not moved on the server either, so both sides stand as before.
    EXPECT_FALSE(server->World(kTakenUuid).Contains("migratedTo"));

    TapIn("CommonTitleMigrationPop", "cancelButton");
    ASSERT_TRUE(RunUntilScreen("CommonTitleMenuPop"));
    TapIn("CommonTitleMenuPop", "closeButton");
    PlaysOnToHome();
    EXPECT_EQ(PlayedUserId(), 100001);
}

TEST_F(TakeOver, ALostReplyIsAskedForAgainAndTheTakeOverCompletesOnce) {
    PlayerAtTitle();
    ASSERT_NE(OpenPop(), nullptr);
    // The server carries out the take-over and then loses the reply, so the client's retry asks
    // for something already done.
    server->InjectFault("ExecuteMigration", {Kind::DropAfterApply});
    ConfirmTakeOver();
    auto retry = Answer(kOk);
    EXPECT_EQ(retry.first, "リトライ");
    auto done = Answer(kOk);
    EXPECT_EQ(done.second, CommonTitleMigrationPresenter::kDoneMessage);
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
    // Two requests but one application: the retry has to be answered from the first result, not by
    // moving the account again.
    EXPECT_EQ(server->AppliedCount("ExecuteMigration"), 1);
    EXPECT_EQ(PlayedUserId(), 100002);
    EXPECT_EQ(LocalUserRepository::UuId(), server->World(kTakenUuid).At("migratedTo").AsString());
}

TEST_F(TakeOver, AClientKilledWhileTheDataStandsAsideStartsAgainWithItsOwnAccount) {
    PlayerAtTitle();
    const std::string ownUuid = LocalUserRepository::UuId();
    ASSERT_NE(OpenPop(), nullptr);
    server->InjectFault("ExecuteMigration", {Kind::Hold});
    ConfirmTakeOver();
    ASSERT_TRUE(client->RunUntil([&] { return !server->CallsOf("ExecuteMigration").empty(); },
                                 kPatientFrames));
    // Without this the kill might come before anything was moved, and the restart would have
    // nothing to put back.
    ASSERT_TRUE(MigrationAssistant::HasSetAsideData());

    // The restart comes before the held reply is released, so the reply cannot reach the client
    // that was waiting for it.
    Restart();  // the kill: the data folder as it stood
    server->ReleaseHeld();
    Boot();
    // Checked straight after the start, before any tap: the data must be back without the player
    // doing anything.
    EXPECT_FALSE(MigrationAssistant::HasSetAsideData());
    EXPECT_EQ(LocalUserRepository::UuId(), ownUuid);
    EXPECT_EQ(PlayedUserId(), 100001);
    PlaysOnToHome();
    EXPECT_EQ(PlayedUserId(), 100001);
}

TEST_F(TakeOver, FourFailedLookUpsLockThePopForTenMinutesOnTheServersClock) {
    PlayerAtTitle();
    ASSERT_NE(OpenPop(), nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        FailOnce();
    }
    // Four failures are counted but do not yet block: the fifth press goes out, and its failure
    // sets the lock.
    EXPECT_EQ(Pop()->MigrationErrorCount(), 4);
    // The press that starts the lock is still sent.
    FailOnce();
    EXPECT_TRUE(Pop()->IsLocked());
    const std::size_t sent = server->CallsOf("GetMigrationUserInfo").size();
    // Empty fields would normally bring the message about the missing code. Getting the lock's
    // title shows that the lock is tested before the fields.
    Press("", "");
    auto locked = Answer(kOk);
    EXPECT_EQ(locked.first, CommonTitleMigrationPresenter::kLockTitle);
    EXPECT_EQ(server->CallsOf("GetMigrationUserInfo").size(), sent);

    // Nine minutes on the virtual clock: still locked. Ten: the next press is sent.
    StepSeconds(9 * 60);
    Press(kCode, kPassword);
    EXPECT_EQ(Answer(kOk).first, CommonTitleMigrationPresenter::kLockTitle);
    // 540 and 61 seconds make 601, just past the 600 of the lock.
    StepSeconds(61);
    EXPECT_FALSE(Pop()->IsLocked());
    Press(kCode, kPassword);
    ASSERT_TRUE(
        client->RunUntil([&] { return server->CallsOf("GetMigrationUserInfo").size() == sent + 1; },
                         kPatientFrames));
    // The server has locked the code after five wrong passwords, the right one included.
    auto refused = Answer(kOk);
    EXPECT_EQ(refused.second, "アカウントがロックされています");
    EXPECT_EQ(Pop()->MigrationErrorCount(), 2);  // the lock's own failure, then this one

    // Cancelling and opening again clears the pop's own count and lock.
    TapIn("CommonTitleMigrationPop", "cancelButton");
    // The menu has to be in front again before its button can be tapped.
    ASSERT_TRUE(RunUntilScreen("CommonTitleMenuPop"));
    TapIn("CommonTitleMenuPop", "migrationButton");
    EXPECT_EQ(Pop()->MigrationErrorCount(), 0);
    EXPECT_FALSE(Pop()->IsLocked());
}

TEST_F(TakeOver, EmptyFieldsNoNetworkAndDeclinedQuestionsLeaveTheDeviceAndTheCountAlone) {
    PlayerAtTitle();
    ASSERT_NE(OpenPop(), nullptr);
    struct Case {
        const char* code;
        const char* password;
        const char* message;
    };
    // The code is checked before the password, so two empty fields name the code. A single space
    // counts as a code, and the complaint moves on to the password.
    for (Case c : {Case{"", "", CommonTitleMigrationPresenter::kNoCodeMessage},
                   Case{"", "pw", CommonTitleMigrationPresenter::kNoCodeMessage},
                   Case{" ", "", CommonTitleMigrationPresenter::kNoPasswordMessage}}) {
        SCOPED_TRACE(c.message);
        Press(c.code, c.password);
        EXPECT_EQ(Answer(kOk).second, c.message);
    }
    // The reachability is set for the whole engine, so the old value is kept and put back before
    // the steps that need the server.
    const auto reachable = engine::Network::InternetReachability();
    engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Five failures would lock the pop if they counted; the zero below shows that being offline is
    // not held against the player.
    for (int i = 0; i < 5; ++i) {
        Press(kCode, kPassword);
        EXPECT_EQ(Answer(kOk).second, Tarvik::MigrationFailedDialog::kMessage);
    }
    engine::Network::SetInternetReachability(reachable);
    EXPECT_TRUE(server->CallsOf("GetMigrationUserInfo").empty());
    EXPECT_EQ(Pop()->MigrationErrorCount(), 0);

    // The device's own account behind a code: the extra question first; No to either leaves
    // everything as it was.
    server->EditWorld([](engine::JsonDict& world) {
        // Puts a code on the account the device already plays, so that looking it up finds the
        // device's own account.
        world.Set("migration", engine::JsonDict{{"migrateCode", "OWN0001"},
                                                {"password", "own-password"},
                                                {"expireDate", "2099/01/01 00:00:00"}});
    });
    Press("OWN0001", "own-password");
    auto same = Answer(kNo);
    EXPECT_EQ(same.second, CommonTitleMigrationPresenter::kSameAccountMessage);
    // The first No ended the attempt, so it takes a new press to get past the same-account
    // question to the usual confirmation, which is then declined too.
    Press("OWN0001", "own-password");
    Answer(kYes);
    EXPECT_EQ(Answer(kNo).first, "引き継ぎ");
    EXPECT_TRUE(server->CallsOf("ExecuteMigration").empty());
    EXPECT_FALSE(MigrationAssistant::HasSetAsideData());
    EXPECT_EQ(PlayedUserId(), 100001);
    EXPECT_EQ(Pop()->MigrationErrorCount(), 0);
}

}  // namespace
}  // namespace transfer_test
