/*
 * Drives the three clients of an account transfer against the fake server: issuing a pass, looking
 * up an account and executing the move. The fixture plants an unsettled StartBattle record first,
 * and the tests check that a transfer neither settles nor replaces it. When executing, the dialogs
 * tell failures apart: a result code brings the migration dialog, a transport error or unreadable
 * reply the retry dialog, and code 2 both. Tests press or dismiss them to carry the flow on, then
 * check whose account is loaded, how often the server applied the move and that no secret was
 * kept.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdk/Sdk.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/api/session/LaunchHttpClient.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/api/ExecuteMigrationHttpClient.h"
#include "game/profile/api/GetMigrationUserInfoHttpClient.h"
#include "game/profile/api/IssueMigrationPassHttpClient.h"
#include "game/profile/api/MigrationFailedDialog.h"
#include "tests/game/api/ApiFixture.h"
#include "tests/support/FaultInjection.h"

namespace api_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;
using Tarvik::LocalLastApiRepository;

constexpr const char* kCode = "MIGRATE0002";
// The characters + & % = have a meaning in form encoding, and the text ends in a space, so a
// wrongly encoded or trimmed password would not match the account.
constexpr const char* kPassword = "p+&%= かな ";  // as the second account's world holds it

class MigrationClients : public ApiFixture {
protected:
    MigrationClients() {
        // Puts the recording SDK in place, which the later cast to RecordingOfferwallSdk depends
        // on.
        engine::Sdk::ResetToRecording();
        // Another call is unsettled: nothing of the transfer may settle or replace it.
        LocalLastApiRepository::Save("StartBattle", "param=unsettled");
    }
    static std::shared_ptr<Tarvik::ExecuteMigrationHttpClient> Execute(
        const std::string& code = kCode, const std::string& password = kPassword) {
        // The 2 goes out as "Platform":2 in the request.
        return std::make_shared<Tarvik::ExecuteMigrationHttpClient>(code, password, 2);
    }
    // A failed ASSERT leaves this helper alone and the calling test goes on; here it keeps open[0]
    // from being read on an empty list.
    void ExpectOnlyTheMigrationDialog() {
        auto open = client.OpenDialogs();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(client.TitleOf(*open[0]), "確 認");
        EXPECT_EQ(client.MessageOf(*open[0]), Tarvik::MigrationFailedDialog::kMessage);
    }
    // Replacing the record would change its api name, and settling it would turn Success() true,
    // so both are checked.
    void ExpectTheRecordUntouched() {
        auto record = LocalLastApiRepository::GetLastApi();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->Api(), "StartBattle");
        EXPECT_FALSE(record->Success());
    }
    // A failure the server has not judged: the retry dialog alone; the retry takes over.
    void RetryOnce() {
        // The caller must have injected a fault for ExecuteMigration first; without one the call
        // succeeds and no retry dialog comes.
        auto outcome = Run(Execute());
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        ASSERT_EQ(client.OpenDialogs().size(), 1u);
        EXPECT_EQ(client.TitleOf(*dialog), "リトライ");
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        Settle();
        EXPECT_EQ(outcome->successes, 1);
        // Counts both attempts together: however the first one failed, the move must take effect
        // once.
        EXPECT_EQ(server.AppliedCount("ExecuteMigration"), 1);
        ExpectTheRecordUntouched();
    }
    // Neither the record, its file nor any log line holds a secret.
    void ExpectNoSecretKept(const std::vector<std::string>& secrets) {
        // Collects every place looked at: logged errors and warnings, the record's parameters, and
        // each regular file under the local data folder, at any depth. The record is dereferenced
        // unchecked, which holds because the constructor saved one.
        std::vector<std::string> texts = client.log.Errors();
        for (auto& w : client.log.Warnings()) texts.push_back(w);
        texts.push_back(LocalLastApiRepository::GetLastApi()->Param());
        for (auto& entry : std::filesystem::recursive_directory_iterator(
                 Vornex::SaveLocationConstants::LocalData()))
            if (entry.is_regular_file()) texts.push_back(tarvik_test::ReadWhole(entry.path()));
        for (const auto& text : texts)
            for (const std::string& secret : secrets)
                EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
};

TEST_F(MigrationClients, IssueSendsThePasswordAsTypedAndSavesTheCode) {
    // Spaces at both ends and the characters + & % = must arrive unchanged, which the exact JSON
    // below shows.
    const std::string password = " 引継ぎ+&%=パス ";
    Run(std::make_shared<Tarvik::IssueMigrationPassHttpClient>(password));
    ASSERT_TRUE(RunUntilDone());
    Settle();
    auto calls = server.CallsOf("IssueMigrationPass");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(engine::Json::Write(engine::JsonValue(calls[0].Data())),
              R"({"Password":" 引継ぎ+&%=パス "})");
    auto rows = Rows("userMigrate");
    ASSERT_EQ(rows.size(), 1u);
    // The server makes up the code, so the test reads it from the saved row and then searches for
    // it as a secret.
    const std::string code = rows[0].At("migrateCode").AsString();
    EXPECT_FALSE(code.empty());
    EXPECT_EQ(rows[0].At("expireDate").AsString(), "2025/05/10 12:00:00");
    ExpectTheRecordUntouched();
    // A fragment of the password is enough, since a full copy would contain it as well.
    ExpectNoSecretKept({"引継ぎ", code});
}

TEST_F(MigrationClients, InfoDescribesTheAccountOfACodeAndPassword) {
    auto wait = Tarvik::ApiCallWait::Start(
        std::make_shared<Tarvik::GetMigrationUserInfoHttpClient>(kCode, kPassword)->CallAPI(false));
    client.RunUntil([&] { return wait->IsDone(); }, 400000);
    ASSERT_FALSE(wait->IsFailed());
    const auto& result = *wait->Result()->Result();
    EXPECT_EQ(result.At("userId"), engine::JsonValue(100002));
    EXPECT_EQ(result.At("userName"), engine::JsonValue("引継ぎ 陰陽師"));
    EXPECT_EQ(result.At("rank"), engine::JsonValue(48));
    EXPECT_EQ(result.At("customerId"), engine::JsonValue("100002007"));
    // The lookup too must send the password unaltered, including its final space.
    EXPECT_EQ(server.CallsOf("GetMigrationUserInfo")[0].Data().At("Password").AsString(),
              kPassword);
    ExpectTheRecordUntouched();
}

TEST_F(MigrationClients, InfoShowsOnlyTheMigrationDialogForExpiredAndMissingValues) {
    struct Case {
        const char* what;
        std::string code, password;
        int expected;
    } cases[] = {
        {"expired", "EXPIRED0003", "old-pass", 48},
        {"no password", kCode, "", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = std::make_shared<Tarvik::GetMigrationUserInfoHttpClient>(c.code, c.password);
        auto wait = Tarvik::ApiCallWait::Start(info->CallAPI(false));
        client.RunUntil([&] { return wait->IsDone(); }, 400000);
        // Also guards the rethrow below, as std::rethrow_exception must not be given a null
        // pointer.
        ASSERT_TRUE(wait->IsFailed());
        try {
            // Rethrowing is the way to reach the typed exception behind the stored pointer. One of
            // another type would pass the catch and fail the test.
            std::rethrow_exception(wait->Error());
        } catch (const Tarvik::TarvikException& e) {
            EXPECT_EQ(static_cast<int>(e.ResultCode()), c.expected);
        }
        // The call being done does not mean its dialog is up yet, and the check that follows reads
        // the open dialogs as they stand.
        WaitForDialog();
        ExpectOnlyTheMigrationDialog();
        EXPECT_EQ(wentToTitle, 0);
        EXPECT_TRUE(InputOn());
        ExpectTheRecordUntouched();
        // Clears the dialog and gives it frames to go, so that the next round again finds exactly
        // one.
        client.TopDialog()->Dismiss();
        client.StepFrames(30);
    }
    // Maintenance gets the base's handling: its own dialog and the way back to the title.
    server.InjectFault("GetMigrationUserInfo", {Kind::ResultCode, 6});
    auto wait = Tarvik::ApiCallWait::Start(
        std::make_shared<Tarvik::GetMigrationUserInfoHttpClient>(kCode, kPassword)->CallAPI(false));
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(client.MessageOf(*dialog),
              "ただいまメンテナンス中です\nメンテナンスが終了するまでお待ちください");
    ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
    // The counter was 0 through both cases above, so this 1 comes from the maintenance dialog's
    // button.
    EXPECT_EQ(wentToTitle, 1);
    // A transport failure of the plain call: no pipeline dialog at all.
    client.StepFrames(30);
    server.InjectFault("GetMigrationUserInfo", {Kind::Status500});
    wait = Tarvik::ApiCallWait::Start(
        std::make_shared<Tarvik::GetMigrationUserInfoHttpClient>(kCode, kPassword)->CallAPI(false));
    client.RunUntil([&] { return wait->IsDone(); }, 400000);
    EXPECT_TRUE(wait->IsFailed());
    // A few more frames, so that a dialog opening late would be caught.
    client.StepFrames(5);
    EXPECT_EQ(client.TopDialog(), nullptr);
}

TEST_F(MigrationClients, ExecuteBindsTheAccountAndBringsItsWholeState) {
    auto wait = Tarvik::ApiCallWait::Start(Execute()->CallAPI(false));
    client.RunUntil([&] { return wait->IsDone(); }, 400000);
    Settle();
    ASSERT_FALSE(wait->IsFailed());
    // The server names the uuid the account now belongs to. It must differ from the old device's,
    // and the server's world under it must hold user 100002.
    const std::string uuid = wait->Result()->Result()->At("uuid").AsString();
    EXPECT_NE(uuid, "other-device-uuid-0002");
    EXPECT_EQ(server.World(uuid)
                  .At("tables")
                  .AsDict()
                  ->At("userBasicInfo")
                  .AsList()
                  ->at(0)
                  .AsDict()
                  ->At("userId"),
              engine::JsonValue(100002));
    const engine::JsonDict data = server.CallsOf("ExecuteMigration")[0].Data();
    // The final space of the password and the number 2 show that the values went out as they were
    // given.
    EXPECT_EQ(engine::Json::Write(engine::JsonValue(data)),
              R"({"MigrationCode":"MIGRATE0002","Password":"p+&%= かな ","Platform":2})");
    // The taken-over account's rows; the hooks saw its rank.
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->UserId(), 100002);
    EXPECT_EQ(user->Rank(), 48);
    EXPECT_EQ(Rows("userItem").size(), 1u);
    EXPECT_TRUE(Rows("userMigrate").empty());  // the code row is not among the tables
    auto& offerwall = dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
    // The level sent last is 48, the rank of the account taken over, so the hooks ran with the new
    // rows in place.
    EXPECT_EQ(offerwall.CallsOf("SetUserLevel").back().args, std::vector<std::string>{"48"});
    ExpectTheRecordUntouched();
    ExpectNoSecretKept({"MIGRATE0002", "かな"});
    // The old device's uuid is now refused as taken over.
    client.StepFrames(30);
    // Closes what is still open, so that the launch below starts without old dialogs.
    for (auto* d : client.OpenDialogs()) d->Dismiss();
    client.StepFrames(30);
    auto launch = std::make_shared<Tarvik::LaunchHttpClient>(2, "other-device-uuid-0002");
    auto launched = Tarvik::ApiCallWait::Start(launch->CallAPI(false));
    client.RunUntil([&] { return launched->IsDone(); }, 400000);
    ASSERT_TRUE(launched->IsFailed());
    try {
        std::rethrow_exception(launched->Error());
    } catch (const Tarvik::TarvikException& e) {
        EXPECT_EQ(e.ResultCode(), Tarvik::ResultCodeType::AccessDenied);
    }
    // Set here, whereas the refused moves in the next test leave it false.
    EXPECT_TRUE(Tarvik::LocalUserRepository::HasMigrated());
}

TEST_F(MigrationClients, ExecuteStaysOnThePopForEveryResultCode) {
    // Code 6 is in the list on purpose: in the lookup it leads back to the title, while here it
    // gets the same migration dialog as the others.
    for (int code : {6, 8, 11, 12, 48}) {
        SCOPED_TRACE(code);
        server.InjectFault("ExecuteMigration", {Kind::ResultCode, code});
        auto outcome = Run(Execute());
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_EQ(outcome->successes, 0);
        ExpectOnlyTheMigrationDialog();
        EXPECT_EQ(wentToTitle, 0);
        // Input must be usable again, because the player stays on the same screen and may try once
        // more.
        EXPECT_TRUE(InputOn());
        ExpectTheRecordUntouched();
        EXPECT_FALSE(Tarvik::LocalUserRepository::HasMigrated());
        client.TopDialog()->Dismiss();
        client.StepFrames(30);
    }
    // Read after the loop, so it covers all five refused attempts.
    EXPECT_EQ(server.AppliedCount("ExecuteMigration"), 0);
}

TEST_F(MigrationClients, ExecuteWithCodeTwoAddsTheRetryAndSettlesNothing) {
    server.InjectFault("ExecuteMigration", {Kind::ResultCode, 2});
    auto outcome = Run(Execute());
    // Waits for both dialogs; stopping at the first would find the migration dialog before the
    // retry is there.
    client.RunUntil([&] { return client.OpenDialogs().size() == 2; }, 400000);
    auto open = client.OpenDialogs();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(client.MessageOf(*open[0]), Tarvik::MigrationFailedDialog::kMessage);
    EXPECT_EQ(client.TitleOf(*open[1]), "リトライ");
    ExpectTheRecordUntouched();
    client.StepFrames(2);
    // The retry is the second dialog, and it is pressed while the migration dialog is still open.
    ASSERT_TRUE(client.PressDialogButton(open[1]->ButtonInfoList()[0].Id));
    ASSERT_TRUE(RunUntilDone());
    Settle();
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(server.AppliedCount("ExecuteMigration"), 1);
    ExpectTheRecordUntouched();
}

TEST_F(MigrationClients, ExecuteTransportFailureGetsOnlyTheRetry) {
    // The fault hits the first attempt, and the retry gets a normal answer.
    server.InjectFault("ExecuteMigration", {Kind::Status500});
    RetryOnce();
}

TEST_F(MigrationClients, ExecuteUnreadableReplyGetsOnlyTheRetry) {
    // Here a reply does arrive but cannot be read, and it must be handled like a transport
    // failure.
    server.InjectFault("ExecuteMigration", {Kind::MalformedJson});
    RetryOnce();
}

// A reply without the uuid the caller must store is no success: one outcome, the retry, and
// no table taken from it.
TEST_F(MigrationClients, ExecuteReplyWithoutAUuidIsNoSuccess) {
    // Copied out once and captured by value, so both answers carry the same tables and differ in
    // the uuid alone.
    const engine::JsonDict moved = server.World("other-device-uuid-0002");
    int answers = 0;
    server.Handle("ExecuteMigration", [moved, &answers](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        engine::JsonDict result = *moved.At("tables").AsDict();
        // The first answer goes out without a uuid; from the second on it is there.
        if (answers++ > 0) result.Set("uuid", "moved-uuid");
        reply.result = result;
        return reply;
    });
    auto outcome = Run(Execute());
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(client.OpenDialogs().size(), 1u);
    EXPECT_EQ(client.TitleOf(*dialog), "リトライ");
    // While the retry dialog waits, the caller has heard nothing, neither success nor failure.
    EXPECT_EQ(outcome->successes, 0);
    EXPECT_EQ(outcome->failures, 0);
    // The first reply did carry the account's tables, so an empty repository shows that they were
    // not taken over before the uuid was checked.
    EXPECT_FALSE(Tarvik::UserBasicInfoRepository::GetCurrentUser());
    ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
    ASSERT_TRUE(RunUntilDone());
    Settle();
    // The outcome from the first Run receives the result of the retry, so the caller sees one
    // success and no failure over both attempts.
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(outcome->failures, 0);
    EXPECT_EQ(outcome->last->Result()->Result()->At("uuid").AsString(), "moved-uuid");
    EXPECT_TRUE(Tarvik::UserBasicInfoRepository::GetCurrentUser());
}

}  // namespace
}  // namespace api_test
