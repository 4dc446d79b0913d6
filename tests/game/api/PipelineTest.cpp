/*
 * Follows one API call from the envelope it posts, through the reply, to its dialog, its callbacks
 * and the record kept for the next login. Run drives a client through the retry loop and counts
 * successes and failures, while ApiCallWait awaits a bare CallAPI outside that loop. The fake
 * server keeps every request and plays injected faults, so the tests compare what was sent with
 * what the device then holds. The record is the thread through most tests: it opens when a call is
 * sent, and a reply or a result code settles it. Replay at login, the day change and log contents
 * are covered too.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "game/api/ApiCallWait.h"
#include "game/api/ApiManager.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/RequestEnvelope.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "tests/game/api/ApiFixture.h"

namespace api_test {
namespace {

using Tarvik::LocalLastApiRepository;
using Vornex::DateTime;

// Adds nothing to the base fixture and only names the suite. Each test gets a new fixture object,
// but calls, events and the record add up within one test.
class Pipeline : public ApiFixture {};

// Compares the request as text and not as parsed JSON, so the order of the keys and the form of
// the empty list count as well.
TEST_F(Pipeline, FirstCallSendsTheEnvelopeByteForByte) {
    auto outcome = Run(Client("StartBattle", {{"StageId", 101}, {"ItemIds", engine::JsonList{}}}));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->successes, 1);
    auto calls = server.CallsOf("StartBattle");
    ASSERT_EQ(calls.size(), 1u);
    const auto& call = calls[0];
    EXPECT_EQ(call.query, "MajorVersion=1&MinorVersion=2&Revision=0");
    EXPECT_EQ(call.Header("Content-Type"), "application/x-www-form-urlencoded");
    // Before any reply: the minimum date, an empty session id.
    const std::string json =
        R"({"MajorVersion":1,"MinorVersion":2,"Revision":0,"SessionId":"",)"
        R"("ServerTime":"0001-01-01T00:00:00","Data":{"StageId":101,"ItemIds":[]}})";
    EXPECT_EQ(call.paramJson, json);
    // The body is one form field, and the whole JSON is escaped as its value.
    EXPECT_EQ(call.rawBody, "param=" + engine::WebRequest::EscapeUrl(json));
    // The record keeps the body as sent, settled by the success.
    auto record = LocalLastApiRepository::GetLastApi();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Api(), "StartBattle");
    // The stored text equals the raw body, still escaped, which is what lets a replay post it
    // without building it again.
    EXPECT_EQ(record->Param(), call.rawBody);
    EXPECT_TRUE(record->Success());
    EXPECT_EQ(record->GetRequestUrl(Tarvik::ApiManager::BaseUrl()),
              server.BaseUrl() + "StartBattle?MajorVersion=1&MinorVersion=2&Revision=0");
}

TEST_F(Pipeline, TextsWithFormCharactersAndKanaArriveIntact) {
    // Each sign here would do harm if it went out unescaped in a form body: & would end the field,
    // + would be read as a space and % would start an escape. The kana and kanji check the
    // multi-byte characters.
    const std::string name = "a+b&c%d=e f 陰陽師ｶﾅ";
    Run(Client("ChangeName", {{"Name", name}, {"Password", "p&ss=+%"}}));
    ASSERT_TRUE(RunUntilDone());
    auto calls = server.CallsOf("ChangeName");
    ASSERT_EQ(calls.size(), 1u);
    auto data = calls[0].Data();
    EXPECT_EQ(data.At("Name").AsString(), name);
    EXPECT_EQ(data.At("Password").AsString(), "p&ss=+%");
}

// A first try and its retry fill ServerTime differently: the first takes the running clock, the
// retry the text of the last reply, which is null while there is none.
TEST_F(Pipeline, ARetrySendsTheLastReplysRawStampAndTheNewSession) {
    // Before any reply a retry's clock is null.
    server.InjectFault("StartBattle", {tarvik_test::FakeGameServer::FaultKind::Status500});
    Run(Client("StartBattle"));
    WaitForDialog();
    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(RunUntilDone());
    auto calls = server.CallsOf("StartBattle");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].envelope.AsDict()->At("ServerTime").IsNull());
    // The first try held the minimum date. The search is on the raw body, where each colon is
    // written %3A.
    EXPECT_EQ(calls[0].rawBody.find("0001-01-01T00%3A00%3A00") != std::string::npos, true);

    // After a reply: the retry carries that reply's text exactly, and its session id.
    Run(Client("Launch"));
    ASSERT_TRUE(RunUntilDone());
    // Copied before the next calls, since a later reply replaces the stored stamp.
    const std::string stamp = *Vornex::ServerTime::GetBaseServerTimeStamp();
    server.InjectFault("StartBattle", {tarvik_test::FakeGameServer::FaultKind::DropBeforeApply});
    Run(Client("StartBattle"));
    WaitForDialog();
    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(RunUntilDone());
    calls = server.CallsOf("StartBattle");
    // Two calls from the first part and two from this one: index 2 is the lost first try and index
    // 3 its retry. The server lists a dropped request too.
    ASSERT_EQ(calls.size(), 4u);
    const auto& retry = *calls[3].envelope.AsDict();
    EXPECT_EQ(retry.At("ServerTime").AsString(), stamp);
    EXPECT_EQ(retry.At("SessionId").AsString(), server.SessionId());
    const auto& first = *calls[2].envelope.AsDict();
    EXPECT_NE(first.At("ServerTime").AsString(), stamp);  // the running clock, ISO form
    // The two texts differ in form, so they are parsed before comparison. The clock has run on
    // since the reply and can be equal or later, not earlier.
    EXPECT_GE(DateTime::Parse(first.At("ServerTime").AsString()), DateTime::Parse(stamp));
    // The date takes ten characters, indexes 0 to 9, so the separator is at 10. The server's own
    // stamp has a space there.
    EXPECT_EQ(first.At("ServerTime").AsString()[10], 'T');
    // The record holds the retry's body, as sent.
    EXPECT_EQ(LocalLastApiRepository::GetLastApi()->Param(), calls[3].rawBody);
}

// Walks one record through its life in a fixed order; each part starts from the state the part
// before it left.
TEST_F(Pipeline, TheRecordThroughItsStates) {
    using Kind = tarvik_test::FakeGameServer::FaultKind;
    // With nothing recorded there is no failure to replay.
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    // A transport failure leaves it unsettled, while the retry dialog waits.
    server.InjectFault("StartBattle", {Kind::Status500});
    Run(Client("StartBattle"));
    WaitForDialog();
    // The open record is what would be replayed if the app were closed at this dialog.
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());
    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());

    // A never-recorded API leaves the record as it was, even failing in transport.
    server.InjectFault("StartBattle", {Kind::DropBeforeApply});
    Run(Client("StartBattle"));
    WaitForDialog();
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());
    // Ends the retry loop without an answer, so the record stays open for the next part. The
    // dialog outlives the task and has to be dismissed separately.
    task.Stop();
    client.TopDialog()->Dismiss();
    // A draw of an open gacha of the world, which the server grants.
    Run(std::make_shared<Tarvik::DrawGachaHttpClient>(std::int64_t{10}, 1));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(LocalLastApiRepository::GetLastApi()->Api(), "StartBattle");
    // The draw succeeded, yet the open StartBattle record is neither replaced nor settled by it.
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());

    // A result code on any call, a never-recorded one included, settles it.
    server.InjectFault("Launch", {Kind::ResultCode, 6});
    Run(Client("Launch"));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    // The maintenance notice goes before the next call, else its dialogs are counted with it.
    ASSERT_EQ(client.OpenDialogs().size(), 1u);
    client.TopDialog()->Dismiss();
    client.StepFrames(30);

    // Code 2 does not; its retry does. The server's message and the retry dialog over it can
    // open in one frame or in two: wait for the retry.
    server.InjectFault("StartBattle", {Kind::ResultCode, 2});
    Run(Client("StartBattle"));
    ASSERT_TRUE(client.RunUntil(
        [this] {
            Vornex::AlertDialog* top = client.TopDialog();
            return top && client.TitleOf(*top) == "リトライ";
        },
        400000));
    // The server's message stays open below the retry dialog, which is why the wait looks at the
    // title on top and not just for any dialog.
    EXPECT_EQ(client.OpenDialogs().size(), 2u);
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());
    client.StepFrames(2);
    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
}

// A call awaited on its own, outside the retry loop (as the purchase's payload is), settles its
// record with its reply: an open record would be sent again at the next login.
TEST_F(Pipeline, ACallAwaitedOutsideTheRetryLoopSettlesItsRecord) {
    // CallAPI is awaited directly, so no retry loop is there to settle the record; the call has to
    // do it on its own.
    auto wait = Tarvik::ApiCallWait::Start(
        Client("StartBattle", {{"StageId", 101}, {"ItemIds", engine::JsonList{}}})->CallAPI(false));
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());  // sent, not yet answered
    ASSERT_TRUE(client.RunUntil([&] { return wait->IsDone(); }, 400000));
    ASSERT_FALSE(wait->IsFailed());
    EXPECT_EQ(LocalLastApiRepository::GetLastApi()->Api(), "StartBattle");
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    // Lost on the way, it stays open for the replay.
    server.InjectFault("StartBattle", {tarvik_test::FakeGameServer::FaultKind::DropBeforeApply});
    wait = Tarvik::ApiCallWait::Start(
        Client("StartBattle", {{"StageId", 101}, {"ItemIds", engine::JsonList{}}})->CallAPI(false));
    ASSERT_TRUE(client.RunUntil([&] { return wait->IsDone(); }, 400000));
    // No retry follows here: the wait ends as failed after the one lost request.
    EXPECT_TRUE(wait->IsFailed());
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());
}

// The day is counted from 05:00 to 05:00. A login on 10 May at 03:00 belongs to 9 May, and so does
// a call at 04:59:59; at 05:00 the call belongs to 10 May and the day has changed.
TEST_F(Pipeline, TheDayChangeGuardRollsOverAtFive) {
    struct Case {
        DateTime login;
        DateTime call;
        bool changed;
    };
    // The rows sit on both sides of the limit. The fifth, from the 10th at 03:00 to the 11th at
    // 04:00, changes although the call comes before five, as its login counts to the 9th. The
    // month rows guard against comparing day numbers alone: from 31 January to 1 February the
    // number falls.
    const Case cases[] = {
        {DateTime(2024, 5, 10, 3), DateTime(2024, 5, 10, 4, 59, 59), false},
        {DateTime(2024, 5, 10, 3), DateTime(2024, 5, 10, 5), true},
        {DateTime(2024, 5, 10, 10), DateTime(2024, 5, 11, 4, 59, 59), false},
        {DateTime(2024, 5, 10, 10), DateTime(2024, 5, 11, 5), true},
        {DateTime(2024, 5, 10, 3), DateTime(2024, 5, 11, 4), true},
        {DateTime(2024, 1, 31, 22), DateTime(2024, 2, 1, 6), true},
        {DateTime(2024, 4, 30, 22), DateTime(2024, 5, 31, 6), true},
        {DateTime(2024, 5, 10, 5), DateTime(2024, 5, 11, 4, 59, 59), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login.ToString() + " -> " + c.call.ToString());
        // The check takes no arguments; it reads the stored login time and the server clock, so
        // both are set for every row.
        Tarvik::LocalUserRepository::SaveLoginTime(c.login);
        Vornex::ServerTime::Initialize(c.call);
        EXPECT_EQ(Tarvik::TarvikHttpClient::HasDateChanged(), c.changed);
    }
    // No login recorded, or a player in the tutorial: never refused.
    Tarvik::LocalUserRepository::DeleteAll();
    EXPECT_FALSE(Tarvik::TarvikHttpClient::HasDateChanged());
    // The login is stored again first, or its absence alone would give false. The clock still
    // stands at 11 May 04:59:59 from the last row, so this login would count as changed without
    // the gameState below.
    Tarvik::LocalUserRepository::SaveLoginTime(DateTime(2024, 5, 10, 3));
    Tarvik::UserBasicInfoRepository::Insert(engine::JsonDict{{"id", 1}, {"gameState", 104}});
    EXPECT_FALSE(Tarvik::TarvikHttpClient::HasDateChanged());
}

// The guard works before sending: an exempt call passes, and any other ends in the day-change
// dialog with no request posted.
TEST_F(Pipeline, AfterTheRolloverOnlyTheExemptApisAreSent) {
    Tarvik::LocalUserRepository::SaveLoginTime(DateTime(2024, 5, 10, 3));
    Vornex::ServerTime::Initialize(DateTime(2024, 5, 10, 5));
    Run(Client("GetBattleResult"));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(server.CallsOf("GetBattleResult").size(), 1u);

    // An open record from before the rollover. It must end settled though nothing is sent, or it
    // would be replayed at the login that follows.
    LocalLastApiRepository::Save("StartBattle", "param=old");
    auto outcome = Run(Client("StartBattle"));
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(client.TitleOf(*dialog), "日付変更");
    EXPECT_EQ(client.MessageOf(*dialog), "日付が変わりました\nタイトル画面へ戻ります");
    EXPECT_TRUE(server.CallsOf("StartBattle").empty());
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    ASSERT_TRUE(client.PressDialogButton(1));
    EXPECT_EQ(wentToTitle, 1);
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->failures, 1);
}

TEST_F(Pipeline, EachResultCodeHasItsDialog) {
    using Kind = tarvik_test::FakeGameServer::FaultKind;
    // The flag toTitle says whether the press leads to the title, and staysOpen whether the dialog
    // is still there after it.
    struct Case {
        int code;
        std::string title;
        std::string message;
        std::string button;
        bool toTitle;
        bool staysOpen;
    };
    const std::string update =
        "新しいバージョンがあります\nGoogle Play ストアから\nバージョンアップを行ってください\n\n"
        "アプリを削除するとセーブデータが削除されます\n必ずストアから更新を行ってください";
    // Codes 6, 9 and 11 go back to the title. Code 12 leads to the store and keeps its dialog
    // open, so the player cannot go on past the update. The last row has a code with no text of
    // its own, which still opens a dialog, with an empty message.
    const Case cases[] = {
        {6, "確 認", "ただいまメンテナンス中です\nメンテナンスが終了するまでお待ちください",
         "とじる", true, false},
        {9, "確 認", "認証エラーです\nアプリを再起動し、再度ログインしてください", "とじる", true,
         false},
        {11, "日付変更", "日付が変わりました\nタイトル画面へ戻ります", "とじる", true, false},
        {12, "バージョンアップ", update, "ストアへ", false, true},
        {7, "確 認", "未対応のバージョンです", "とじる", false, false},
        {18, "確 認", "スタミナが不足しています", "とじる", false, false},
        {99, "確 認", "", "とじる", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        wentToTitle = 0;
        server.InjectFault("StartBattle", {Kind::ResultCode, c.code});
        auto outcome = Run(Client("StartBattle"));
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.TitleOf(*dialog), c.title);
        EXPECT_EQ(client.MessageOf(*dialog), c.message);
        ASSERT_EQ(dialog->ButtonInfoList().size(), 1u);
        EXPECT_TRUE(InputOn());
        // Taken before the press, because the dialog may be gone afterwards; later lines test this
        // handle before using it.
        engine::Ref<Vornex::AlertDialog> ref(dialog);
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        client.StepFrames(60);
        EXPECT_EQ(wentToTitle, c.toTitle ? 1 : 0);
        EXPECT_EQ(ref && !ref->HasDismissed(), c.staysOpen);
        // Only the update dialog is still open here. Left alone, it would be on screen when the
        // next row looks for its own dialog.
        if (ref && !ref->HasDismissed()) ref->Dismiss();
        client.StepFrames(60);
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_EQ(outcome->successes, 0);
    }
    // Code 8 marks the account as moved and shows nothing.
    server.InjectFault("StartBattle", {Kind::ResultCode, 8});
    auto outcome = Run(Client("StartBattle"));
    // No press is needed, since the run ends without a dialog.
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_TRUE(Tarvik::LocalUserRepository::HasMigrated());
    EXPECT_EQ(client.TopDialog(), nullptr);
}

// Whatever number of tries a run takes, its two counters must add up to one at the end.
TEST_F(Pipeline, CallRetryApiRunsExactlyOneCallback) {
    using Kind = tarvik_test::FakeGameServer::FaultKind;
    // Transport failure, then success: success once.
    server.InjectFault("StartBattle", {Kind::Status500});
    auto outcome = Run(Client("StartBattle"));
    WaitForDialog();
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(client.MessageOf(*client.TopDialog()),
              "通信に失敗しました\nネットワーク環境を確認してください");
    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(outcome->failures, 0);

    // Transport failure, then code 18: failure once, with the code's dialog only.
    server.InjectFault("StartBattle", {Kind::DropBeforeApply});
    outcome = Run(Client("StartBattle"));
    WaitForDialog();
    // Injected while the retry dialog waits, so the retry meets the code and not the first
    // request.
    server.InjectFault("StartBattle", {Kind::ResultCode, 18});
    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->successes, 0);
    EXPECT_EQ(outcome->failures, 1);
    // The run has already ended with this dialog still open, so the test dismisses it before the
    // next part.
    ASSERT_TRUE(client.TopDialog());
    EXPECT_EQ(client.MessageOf(*client.TopDialog()), "スタミナが不足しています");
    client.TopDialog()->Dismiss();
    client.StepFrames(30);

    // Code 2: the server's message, and the retry dialog over it; the retry can succeed.
    server.InjectFault("StartBattle", {Kind::ResultCode, 2});
    outcome = Run(Client("StartBattle"));
    ASSERT_TRUE(client.RunUntil(
        [this] {
            Vornex::AlertDialog* top = client.TopDialog();
            return top && client.TitleOf(*top) == "リトライ";
        },
        400000));
    auto open = client.OpenDialogs();
    // The list goes from the bottom up: index 0 is the server's message, index 1 the retry dialog
    // above it.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(client.TitleOf(*open[0]), "確 認");
    EXPECT_EQ(client.TitleOf(*open[1]), "リトライ");
    EXPECT_EQ(client.MessageOf(*open[1]), "ネットワークエラーです");
    client.StepFrames(2);
    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(outcome->failures, 0);
}

// A redirect is no answer, whatever its body holds: the call is not followed elsewhere and
// gets the retry dialog; the retry is posted to the game server again.
TEST_F(Pipeline, ARedirectIsAnHttpErrorWithTheRetryDialog) {
    using Kind = tarvik_test::FakeGameServer::FaultKind;
    server.InjectFault("StartBattle", {Kind::Redirect301});
    // The client is kept in a variable, as its hook counter is read after the run.
    auto c = Client("StartBattle");
    auto outcome = Run(c);
    WaitForDialog();
    ASSERT_TRUE(client.TopDialog());
    EXPECT_EQ(client.TitleOf(*client.TopDialog()), "リトライ");
    EXPECT_EQ(outcome->successes, 0);
    // The hooks belong to an accepted reply, so none may run on a redirect; the retry then brings
    // the count to 1.
    EXPECT_EQ(c->hooksRun, 0);
    EXPECT_TRUE(LocalLastApiRepository::IsLastApiFailure());
    ASSERT_TRUE(client.PressDialogButton(1));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(c->hooksRun, 1);
    EXPECT_EQ(server.CallsOf("StartBattle").size(), 2u);
}

TEST_F(Pipeline, AStoppedTaskStillAppliesTheReplyAndSettlesTheRecord) {
    server.InjectFault("StartBattle", {tarvik_test::FakeGameServer::FaultKind::Hold});
    auto c = Client("StartBattle");
    auto outcome = Run(c);
    // Waits until the server has carried out the call but still holds the reply, so the stop below
    // falls between the two.
    client.RunUntil([this] { return server.AppliedCount("StartBattle") == 1; }, 400000);
    // Stopping the task drops both callbacks, but the request stays in flight and its reply is
    // still handled.
    task.Stop();
    server.ReleaseHeld();
    Settle();
    EXPECT_EQ(outcome->successes, 0);
    EXPECT_EQ(outcome->failures, 0);
    EXPECT_EQ(c->hooksRun, 1);
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    ASSERT_TRUE(Vornex::ServerTime::GetBaseServerTimeStamp());
    // The server's stamp has been taken over, which proves that the reply was read after the stop.
    EXPECT_EQ(*Vornex::ServerTime::GetBaseServerTimeStamp(), "2024/05/10 12:00:00");
}

// Subscribing a second time must join the call under way instead of posting another; both still
// get the value.
TEST_F(Pipeline, TwoSubscribersShareOneRequest) {
    auto c = Client("GetNoticeList");
    auto call = c->CallAPI(false);
    int values = 0;
    call.Subscribe([&](const auto&) { ++values; });
    call.Subscribe([&](const auto&) { ++values; });
    client.RunUntil([&] { return values == 2; }, 400000);
    EXPECT_EQ(server.CallsOf("GetNoticeList").size(), 1u);
}

TEST_F(Pipeline, AnEmptyUrlOrBodyIsCodeNineWithItsOwnText) {
    auto c = Client("StartBattle");
    // This overload takes the address and the body ready made. With both empty, the call fails on
    // the device with the dialog of code 9 and posts nothing.
    auto wait = Tarvik::ApiCallWait::Start(c->CallAPI("", ""));
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(client.TitleOf(*dialog), "確 認");
    EXPECT_EQ(client.MessageOf(*dialog),
              "認証エラーです\nアプリを再起動し、再度ログインしてください");
    EXPECT_TRUE(wait->IsFailed());
    EXPECT_TRUE(server.Calls().empty());
}

TEST_F(Pipeline, TheLoginReplaySendsTheRecordUnchanged) {
    // A record of a name no client takes: settled, warned, the login goes on.
    LocalLastApiRepository::Save("NoSuchApi", "param=x");
    auto outcome = std::make_shared<Tarvik::HttpClientFactory::ReplayOutcome>();
    // The coroutine writes its verdict through the shared pointer, which is read once the task is
    // done.
    task = owner->StartCoroutine(Tarvik::HttpClientFactory::ReplayLastApi(outcome));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(*outcome, Tarvik::HttpClientFactory::ReplayOutcome::Continue);
    // Settling matters here: a record that no client can take would otherwise come back at every
    // login.
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    EXPECT_FALSE(client.log.Warnings().empty());
    EXPECT_TRUE(server.Calls().empty());
    EXPECT_TRUE(Tarvik::OfferwallHelper::SentEvents().empty());  // nothing was sent again

    // A stored body goes out byte for byte, to the current address and versions.
    auto c = Client("StartBattle");
    auto wait = Tarvik::ApiCallWait::Start(
        c->CallAPI(Tarvik::RequestEnvelope::Url("StartBattle"), "param=%7B%22a%22%3A1%7D"));
    client.RunUntil([&] { return wait->IsDone(); }, 400000);
    auto calls = server.CallsOf("StartBattle");
    ASSERT_EQ(calls.size(), 1u);
    // The stored text is the escaped form of {"a":1}, which has no envelope fields, so an envelope
    // added on the way would show at once.
    EXPECT_EQ(calls[0].rawBody, "param=%7B%22a%22%3A1%7D");
    EXPECT_EQ(calls[0].query, "MajorVersion=1&MinorVersion=2&Revision=0");
}

// The replay is reported as a recovered call of the recorded API, once, before it goes out;
// a replay the server judges is settled; one lost in transport offers the retry dialog and
// the retry's reply settles it.
TEST_F(Pipeline, TheLoginReplayReportsTheRecoveredApi) {
    using Kind = tarvik_test::FakeGameServer::FaultKind;
    using Tarvik::HttpClientFactory;
    // The optional fault is empty for the plain reply; retried tells the loop to answer the retry
    // dialog.
    struct Case {
        const char* name;
        std::optional<Kind> fault;
        HttpClientFactory::ReplayOutcome outcome;
        bool retried;
    };
    const Case cases[] = {
        {"reply", std::nullopt, HttpClientFactory::ReplayOutcome::Continue, false},
        {"result code", Kind::ResultCode, HttpClientFactory::ReplayOutcome::Stop, false},
        {"transport", Kind::Status500, HttpClientFactory::ReplayOutcome::Continue, true},
    };
    // Sent events add up over the cases, so the expected total is carried along with them.
    std::size_t events = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new open record for each case, as the one before has been settled. The body is a real
        // envelope with no data.
        LocalLastApiRepository::Save("StartBattle", Tarvik::RequestEnvelope::Body(
                                                        Tarvik::RequestEnvelope::Build({}, false)));
        if (c.fault) server.InjectFault("StartBattle", {*c.fault, 18});
        auto outcome = std::make_shared<HttpClientFactory::ReplayOutcome>();
        task =
            owner->StartCoroutine(HttpClientFactory::ReplayLastApi(outcome, Client("StartBattle")));
        if (c.retried) {
            WaitForDialog();
            ASSERT_TRUE(client.PressDialogButton(1));
        }
        ASSERT_TRUE(RunUntilDone());
        // The result code case leaves its dialog open after the replay has stopped.
        if (client.TopDialog()) client.TopDialog()->Dismiss();
        EXPECT_EQ(*outcome, c.outcome);
        EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
        const auto& sent = Tarvik::OfferwallHelper::SentEvents();
        // Raises the total by exactly one per case: 1, 2, then 3. The transport case posts twice
        // but may report only once.
        ASSERT_EQ(sent.size(), ++events);
        EXPECT_EQ(sent.back().category, Tarvik::CustomEventType::Api);
        EXPECT_EQ(sent.back().name, Tarvik::CustomEventName::RecoveryApi);
        EXPECT_EQ(sent.back().parameters, std::vector<std::string>{"StartBattle"});
        EXPECT_EQ(sent.back().value, 0);
    }
}

// Puts known secrets into requests and replies, makes calls fail in several ways, then searches
// every logged error and warning for them.
TEST_F(Pipeline, NoLogLineCarriesASecret) {
    using Kind = tarvik_test::FakeGameServer::FaultKind;
    // Puts the password into the server's reply as well, so both directions carry it.
    server.EditWorld([](engine::JsonDict& world) {
        world.Find("replies")->AsDict()->Set("IssueMigrationPass",
                                             engine::JsonDict{{"password", "hunter2-secret"}});
    });
    Run(Client("Launch"));
    ASSERT_TRUE(RunUntilDone());
    Run(Client("IssueMigrationPass", {{"Password", "hunter2-secret"}}));
    ASSERT_TRUE(RunUntilDone());
    // The reply cannot be parsed while the request holds the device id, so a log line quoting
    // either one would be caught.
    server.InjectFault("StartBattle", {Kind::MalformedJson});
    Run(Client("StartBattle", {{"Uuid", "device-uuid-0001"}}));
    WaitForDialog();
    // Leaves the retry dialog unanswered, as only the logging of the failure matters here.
    task.Stop();
    server.InjectFault("GetNoticeList", {Kind::ResultCode, 18});
    auto wait = Tarvik::ApiCallWait::Start(Client("GetNoticeList")->CallAPI(false));
    client.RunUntil([&] { return wait->IsDone(); }, 400000);
    // Unhandled stream errors are logged: make one of each kind.
    Client("GetNoticeList")->CallAPI(false).Subscribe();
    server.InjectFault("GetNoticeList", {Kind::TruncatedBody});
    Client("GetNoticeList")->CallAPI(false).Subscribe();
    Settle();
    EXPECT_EQ(LocalLastApiRepository::GetLastApi()->Api(), "StartBattle");  // never recorded
    std::vector<std::string> lines = client.log.Errors();
    for (auto& w : client.log.Warnings()) lines.push_back(w);
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        // Short parts are searched for, so a shortened secret is found too. The param= entry
        // catches a logged request body, and the session id is read from the server because it is
        // not fixed here.
        for (const std::string& secret :
             {std::string("hunter2"), std::string("device-uuid"), server.SessionId(),
              std::string("param="), std::string("stackTrace")})
            EXPECT_EQ(line.find(secret), std::string::npos);
    }
}

// Needs no server or client, so it is a plain TEST. The fraction is left out when zero and loses
// its trailing zeros: 789 milliseconds give .789, while a single tick, a ten-millionth of a
// second, needs all seven digits.
TEST(RequestEnvelopeText, DateTimesAsTheSerializerWritesThem) {
    EXPECT_EQ(Tarvik::RequestEnvelope::WriteDateTime(DateTime::MinValue()), "0001-01-01T00:00:00");
    EXPECT_EQ(Tarvik::RequestEnvelope::WriteDateTime(DateTime(2018, 5, 1, 12, 34, 56, 789)),
              "2018-05-01T12:34:56.789");
    EXPECT_EQ(Tarvik::RequestEnvelope::WriteDateTime(
                  DateTime::FromTicks(DateTime(2018, 5, 1).Ticks() + 1)),
              "2018-05-01T00:00:00.0000001");
    // Only the Utc kind adds the Z; the values above, made without a kind, end without a zone.
    EXPECT_EQ(Tarvik::RequestEnvelope::WriteDateTime(
                  DateTime(2018, 5, 1, 1, 2, 3, 0, Vornex::DateTimeKind::Utc)),
              "2018-05-01T01:02:03Z");
}

}  // namespace
}  // namespace api_test
