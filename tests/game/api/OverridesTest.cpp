/*
 * Checks the clients that depart from the common handling of a call: some result codes end without
 * a dialog, forging and drawing lock input in place of the loading indicator, and a draw has its
 * own dialogs and leaves the last-call record alone. Each test injects a fault by API name, runs a
 * client, waits for the dialog or the end of the run, then compares the outcome counters with the
 * state left behind. The fault has to be injected before the request it is meant for. Ordinary
 * clients are run with the same codes as a contrast.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/home/api/ReceivePresentHttpClient.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/unit/api/ChangePartyHttpClient.h"
#include "game/unit/api/ExchangeExperienceHttpClient.h"
#include "game/unit/api/ExchangeTicketHttpClient.h"
#include "game/unit/api/ForgingWeaponHttpClient.h"
#include "game/unit/api/StrengthenWeaponHttpClient.h"
#include "game/unit/api/UseStorageCharacterHttpClient.h"
#include "tests/game/api/GameplayFixture.h"

namespace api_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;
using Tarvik::LocalLastApiRepository;
using Longs = std::vector<std::int64_t>;

// Adds two helpers to the shared fixture; the server, the client and the title counter come from
// the base and keep their state through all loops of one test.
class Overrides : public GameplayFixture {
protected:
    // A button or label that is missing gives an empty text, so the caller's comparison fails
    // instead of a null being followed. An index past the end throws from at().
    static std::string LabelOf(const Vornex::AlertDialog& dialog, std::size_t index) {
        const auto& info = dialog.ButtonInfoList().at(index);
        return info.Button && info.Button->labelText ? info.Button->labelText->GetText() : "";
    }
    // Steps until the API's request reached the server (its reply is held there).
    void UntilPosted(const std::string& api) {
        // The condition holds as soon as the API has any call at all, so this helper suits only
        // the first request to that API in a test. Later requests need a count, as the retry in
        // the forge and draw test does.
        client.RunUntil([&] { return !server.CallsOf(api).empty(); }, 400000);
        client.StepFrames(2);
    }
};

// The storage clients and ReceivePresent settle their own code without a word; the caller
// gets the failure, no retry is offered, nothing changes on the device.
TEST_F(Overrides, SilentCodesSettleTheRecordAndReachTheCaller) {
    // Holds a maker and not a client, because each case runs three times and every run gets a new
    // client.
    struct Case {
        std::function<std::shared_ptr<Tarvik::TarvikHttpClient>()> make;
        int code;
    };
    const Case cases[] = {
        {[] { return std::make_shared<Tarvik::UseStorageCharacterHttpClient>(Longs{71}); }, 23},
        {[] { return std::make_shared<Tarvik::ExchangeExperienceHttpClient>(Longs{71}); }, 23},
        {[] { return std::make_shared<Tarvik::ExchangeTicketHttpClient>(Longs{71}); }, 23},
        {[] { return std::make_shared<Tarvik::ReceivePresentHttpClient>(Longs{61}); }, 28},
    };
    // The row that three of the clients name. It must still be found after each refusal, which
    // shows that nothing was taken from storage.
    Tarvik::UserStorageRepository::Insert(engine::JsonDict{{"id", 71}, {"characterId", 1}});
    for (const Case& c : cases) {
        // The same code comes in two shapes of reply, and both must end alike.
        for (Kind kind : {Kind::ResultCode, Kind::ErrorsNotObject}) {
            auto client0 = c.make();
            const std::string api = client0->ApiName();
            SCOPED_TRACE(api + (kind == Kind::ResultCode ? " code" : " errors no object"));
            // Calls add up over the loop, so only the difference counts: on the second kind this
            // is 1 and must be 2 afterwards. A silent retry would make it 3.
            const std::size_t before = server.CallsOf(api).size();
            server.InjectFault(api, {kind, c.code});
            auto outcome = Run(client0);
            ASSERT_TRUE(RunUntilDone());
            EXPECT_EQ(outcome->failures, 1);
            EXPECT_EQ(outcome->successes, 0);
            EXPECT_TRUE(client.OpenDialogs().empty());
            EXPECT_EQ(server.CallsOf(api).size(), before + 1);
            auto record = LocalLastApiRepository::GetLastApi();
            ASSERT_TRUE(record);
            EXPECT_EQ(record->Api(), api);
            // Success here means settled, so that the call is not sent again at the next login.
            // The call itself failed, as the failure counter shows.
            EXPECT_TRUE(record->Success());
            EXPECT_TRUE(Tarvik::UserStorageRepository::FindById(71));
            EXPECT_TRUE(InputOn());
        }
        // Any other code keeps the base dialog.
        auto other = c.make();
        server.InjectFault(other->ApiName(), {Kind::ResultCode, 30});
        Run(other);
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.TitleOf(*dialog), "確 認");
        EXPECT_EQ(client.MessageOf(*dialog), "アイテムが不足しています");
        // The run ends only after the dialog is answered, so the press has to come before the next
        // client starts.
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
    }
}

// The counterpart of the silent codes: 23 and 28 are quiet only on the clients above, and here
// they must open a dialog.
TEST_F(Overrides, TheSameCodesOnOtherClientsShowTheServersMessage) {
    const std::pair<std::shared_ptr<Tarvik::TarvikHttpClient>, int> cases[] = {
        {std::make_shared<Tarvik::ChangePartyHttpClient>(
             std::vector<std::shared_ptr<Tarvik::TempUserPartyNormalEntity>>{}),
         23},
        {std::make_shared<Tarvik::StrengthenWeaponHttpClient>(Longs{11},
                                                              std::vector<std::int32_t>{2}),
         23},
        {std::make_shared<Tarvik::StartBattleHttpClient>(std::int64_t{101}, 0, Longs{}), 28},
    };
    for (const auto& [c, code] : cases) {
        SCOPED_TRACE(c->ApiName());
        server.InjectFault(c->ApiName(), {Kind::ResultCode, code});
        Run(c);
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        // The expected text is looked up by the same code, so this checks which message is chosen
        // and not its wording.
        EXPECT_EQ(client.MessageOf(*dialog), Tarvik::ResultCodeTypeExtensions::DialogMessage(
                                                 static_cast<Tarvik::ResultCodeType>(code)));
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
    }
}

// Forge and draw: no indicator and no input while in flight, input back after any end.
TEST_F(Overrides, ForgeAndDrawLockInputInsteadOfTheIndicator) {
    // Every run below needs its own client, and one more is made just to read the API name.
    const std::function<std::shared_ptr<Tarvik::TarvikHttpClient>()> makers[] = {
        [] { return std::make_shared<Tarvik::ForgingWeaponHttpClient>(std::int64_t{11}); },
        [] { return std::make_shared<Tarvik::DrawGachaHttpClient>(std::int64_t{10}, 1); },
    };
    for (const auto& make : makers) {
        const std::string api = make()->ApiName();
        SCOPED_TRACE(api);
        // A held reply: locked until it arrives.
        server.InjectFault(api, {Kind::Hold});
        auto outcome = Run(make());
        UntilPosted(api);
        EXPECT_FALSE(InputOn());
        EXPECT_FALSE(Tarvik::LoadingManager::IsShow());
        server.ReleaseHeld();
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->successes, 1);
        EXPECT_TRUE(InputOn());

        // A transport failure: input is back for the retry dialog, locked again while the
        // retry runs, back after it.
        const std::size_t sent = server.CallsOf(api).size();
        server.InjectFault(api, {Kind::Status500});
        outcome = Run(make());
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(InputOn());
        // Injected while the retry dialog is open, so the hold falls on the retry and not on the
        // request that has already failed.
        server.InjectFault(api, {Kind::Hold});
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        // One call was sent before this part, so sent is 1; the failed post makes 2 and the retry
        // makes 3, which is sent + 2.
        client.RunUntil([&] { return server.CallsOf(api).size() == sent + 2; }, 400000);
        client.StepFrames(2);
        EXPECT_FALSE(InputOn());
        server.ReleaseHeld();
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->successes, 1);
        EXPECT_TRUE(InputOn());

        // A result code: input is back with the code's dialog.
        server.InjectFault(api, {Kind::ResultCode, 30});
        outcome = Run(make());
        dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(InputOn());
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_TRUE(InputOn());
        EXPECT_FALSE(Tarvik::LoadingManager::IsShow());
    }
    // Any other client shows the indicator while in flight.
    server.InjectFault("StartBattle", {Kind::Hold});
    Run(std::make_shared<Tarvik::StartBattleHttpClient>(std::int64_t{101}, 0, Longs{}));
    UntilPosted("StartBattle");
    EXPECT_TRUE(Tarvik::LoadingManager::IsShow());
    server.ReleaseHeld();
    ASSERT_TRUE(RunUntilDone());
}

// Both reply shapes of code 46 must open the same dialog, with the way to the title tied to the
// press alone.
TEST_F(Overrides, AClosedGachaReturnsToTheTitleOnlyOnItsButton) {
    for (Kind kind : {Kind::ResultCode, Kind::ErrorsNotObject}) {
        SCOPED_TRACE(kind == Kind::ResultCode ? "code" : "errors no object");
        // A marker record. If the draw were recorded, or its code touched the entry, the name or
        // the body below would differ.
        LocalLastApiRepository::Save("StartBattle", "param=before");
        // The counter lives as long as the test, so it is cleared to let each pass expect exactly
        // 1.
        wentToTitle = 0;
        server.InjectFault("DrawGacha", {kind, 46});
        auto outcome = Run(std::make_shared<Tarvik::DrawGachaHttpClient>(std::int64_t{10}, 10));
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.TitleOf(*dialog), "確 認");
        EXPECT_EQ(client.MessageOf(*dialog), "開催期間外です\n\nタイトルに戻ります");
        ASSERT_EQ(dialog->ButtonInfoList().size(), 1u);
        EXPECT_EQ(LabelOf(*dialog, 0), "とじる");
        // Gives an automatic return time to happen before the counter is checked.
        client.StepFrames(30);
        EXPECT_EQ(wentToTitle, 0);
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(wentToTitle, 1);
        EXPECT_EQ(outcome->failures, 1);
        // The count runs over both passes: 1 after the first, 2 after the second, so neither
        // refusal was posted again.
        EXPECT_EQ(server.CallsOf("DrawGacha").size(), kind == Kind::ResultCode ? 1u : 2u);
        // Never recorded: the record still names the call before.
        auto record = LocalLastApiRepository::GetLastApi();
        EXPECT_EQ(record->Api(), "StartBattle");
        EXPECT_EQ(record->Param(), "param=before");
        EXPECT_TRUE(InputOn());
    }
}

// Three draws in a row: code 31 with a message of its own, code 32 with the common one, then a
// success.
TEST_F(Overrides, AnEndedGachaStaysOnItsScreenAndOtherCodesGetTheBaseDialog) {
    LocalLastApiRepository::Save("StartBattle", "param=before");
    server.InjectFault("DrawGacha", {Kind::ResultCode, 31});
    auto outcome = Run(std::make_shared<Tarvik::DrawGachaHttpClient>(std::int64_t{10}, 1));
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(client.TitleOf(*dialog), "確 認");
    EXPECT_EQ(client.MessageOf(*dialog), "指定されたガチャは終了しています");
    EXPECT_EQ(LabelOf(*dialog, 0), "とじる");
    ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
    ASSERT_TRUE(RunUntilDone());
    // The frames after the press would let a late change to the title show up.
    client.StepFrames(30);
    EXPECT_EQ(wentToTitle, 0);
    EXPECT_TRUE(client.OpenDialogs().empty());
    EXPECT_EQ(outcome->failures, 1);

    // 32: the base dialog with the server's message; a success leaves the record too.
    server.InjectFault("DrawGacha", {Kind::ResultCode, 32});
    Run(std::make_shared<Tarvik::DrawGachaHttpClient>(std::int64_t{10}, 1));
    dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(client.MessageOf(*dialog), Tarvik::ResultCodeTypeExtensions::DialogMessage(
                                             Tarvik::ResultCodeType::GemOrItemNotEnough));
    ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
    ASSERT_TRUE(RunUntilDone());
    // A fresh record with another body, so the checks below cannot be met by the one saved at the
    // start.
    LocalLastApiRepository::Save("StartBattle", "param=again");
    outcome = Run(std::make_shared<Tarvik::DrawGachaHttpClient>(std::int64_t{10}, 10));
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(outcome->successes, 1);
    auto record = LocalLastApiRepository::GetLastApi();
    EXPECT_EQ(record->Api(), "StartBattle");
    EXPECT_EQ(record->Param(), "param=again");
    // Save leaves a record open, and the successful draw must not settle a call that is not its
    // own.
    EXPECT_FALSE(record->Success());
    // The fake server drew ten fixture characters into storage.
    const auto& result = *outcome->last->Result()->Result();
    EXPECT_EQ(result.At("masterCharacterId").AsList()->size(), 10u);
    // The two earlier draws were refused and stored nothing, so all ten rows come from this one.
    EXPECT_EQ(Rows("userStorage").size(), 10u);
}

}  // namespace
}  // namespace api_test
