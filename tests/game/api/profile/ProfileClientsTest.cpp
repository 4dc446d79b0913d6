/*
 * Runs the account's profile clients against the fake server, checking the request, the saved
 * account row and the calls made to the recorded offerwall service. The first test goes through a
 * table of clients and then checks the offerwall calls added up over the whole loop, so the order
 * and number of its cases are part of what it expects. The others cover a birthday reply without
 * voice rows and the input lock, which is followed through success, a result code, a timeout with
 * retry, and a refusal before sending.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/api/profile/SetProfileSexHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/cafe/api/ChangeDressHttpClient.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/profile/api/ExecuteMigrationHttpClient.h"
#include "game/profile/api/SetProfileSymbolHttpClient.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/shop/api/SendAgeTypeHttpClient.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"
#include "tests/game/api/profile/ProfileClientsFixture.h"

namespace api_test {
namespace {

// One client with its expected request and effect. The client is made through a function, so it is
// built when its turn comes in the loop and not when the table is filled.
struct ProfileCase {
    const char* api;
    MakeClient make;
    const char* requestJson;  // the Data object as sent
    const char* column;       // the account row's column the server changed
    // Compared as a JSON value, so the type counts too: the birthday must be the text "0309",
    // which keeps its leading zero, while the sex must be the number 2.
    engine::JsonValue value;
};

TEST_F(ProfileClients, EachSendsItsValueTypedAndSavesTheChangedRow) {
    // The signs +, &, % and = have a meaning of their own in a form-encoded body, and the last two
    // characters take several bytes each. The name must come through the encoding unchanged.
    const std::string name = "a+b&c%d=陰ｶ";  // a name's ten characters
    const ProfileCase cases[] = {
        {"ChangeName", [&] { return std::make_shared<Tarvik::ChangeNameHttpClient>(name); },
         R"({"Name":"a+b&c%d=陰ｶ"})", "name", name},
        // A dress the fixture account holds: the server refuses one it does not.
        {"ChangeDress", [] { return std::make_shared<Tarvik::ChangeDressHttpClient>(70002); },
         R"({"ItemId":70002})", "selectDressId", 70002},
        {"SetProfileSex", [] { return std::make_shared<Tarvik::SetProfileSexHttpClient>(2); },
         R"({"Sex":2})", "sex", 2},
        {"SetProfileSymbol",
         [] { return std::make_shared<Tarvik::SetProfileSymbolHttpClient>(60102); },
         R"({"Symbol":60102})", "symbol", 60102},
        {"SetProfileBirthday",
         [] { return std::make_shared<Tarvik::SetProfileBirthdayHttpClient>("0309"); },
         R"({"Birthday":"0309"})", "birthday", "0309"},
        {"SetProfileFavoriteChara",
         [] { return std::make_shared<Tarvik::SetProfileFavoriteCharaHttpClient>(1001); },
         R"({"FavoriteCharaId":1001})", "favoriteCharaId", 1001},
        {"SendAgeType", [] { return std::make_shared<Tarvik::SendAgeTypeHttpClient>(1); },
         R"({"AgeType":1})", "ageGroup", 1},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.api);
        RunToEnd(c.make());
        auto calls = server.CallsOf(c.api);
        // Each api appears once in the table, so exactly one call is expected, and checking it
        // first keeps calls[0] in range.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(engine::Json::Write(engine::JsonValue(calls[0].Data())), c.requestJson);
        EXPECT_EQ(AccountRow().At(c.column), c.value);
        EXPECT_FALSE(Tarvik::LocalLastApiRepository::IsLastApiFailure());
        EXPECT_EQ(Tarvik::LocalLastApiRepository::GetLastApi()->Api(), c.api);
    }
    // The hooks read the saved row (gender, age) or the client's value (symbol, favourite).
    EXPECT_EQ(Offerwall().CallsOf("SetCohort"),
              (std::vector<engine::SdkCall>{{"SetCohort", {"2", "女性"}},
                                            {"SetCohort", {"3", "15歳以下"}}}));
    // One call for each of the seven cases, whichever column changed.
    EXPECT_EQ(Offerwall().CallsOf("SetUserLevel").size(), 7u);
    const auto& events = Tarvik::OfferwallHelper::SentEvents();
    // Only the symbol and favourite cases send an event. The clients hold ids, but the events
    // carry names: 60102 and 1001 are looked up in the master rows inserted by the fixture.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, Tarvik::CustomEventName::UserInfoSymbolName);
    EXPECT_EQ(events[0].parameters, std::vector<std::string>{"陰陽の印"});
    EXPECT_EQ(events[1].name, Tarvik::CustomEventName::UserInfoFavoriteCharacterChangeCount);
    EXPECT_EQ(events[1].parameters, std::vector<std::string>{"童子切"});
}

// The reply brings no voice rows. The birthday must still be saved, and the voice table must read
// as empty.
TEST_F(ProfileClients, ABirthdayReplyWithoutVoicesStillWritesTheVoiceTable) {
    RunToEnd(std::make_shared<Tarvik::SetProfileBirthdayHttpClient>("1224"));
    EXPECT_EQ(AccountRow().At("birthday").AsString(), "1224");
    EXPECT_TRUE(Rows("userCharacterVoice").empty());
}

// Input locked while in flight, no indicator; back when the call ends, however it ends.
TEST_F(ProfileClients, NameAndSexLockInputInFlightAndReleaseItAtTheEnd) {
    const MakeClient locking[] = {
        [] { return std::make_shared<Tarvik::ChangeNameHttpClient>("名前"); },
        [] { return std::make_shared<Tarvik::SetProfileSexHttpClient>(1); },
    };
    for (const MakeClient& make : locking) {
        // This client is made only to read its name and is never run.
        const std::string api = make()->ApiName();
        SCOPED_TRACE(api);
        // Success, held in flight first.
        server.InjectFault(api, {Kind::Hold});
        // A starting count, so the waits below measure new calls: one for the held success, a
        // second for the result code, a third for the timeout.
        const std::size_t sent = server.CallsOf(api).size();
        auto outcome = Run(make());
        // Waits until the request has reached the server, so the input and indicator checks see a
        // call truly in flight. The five extra frames give an indicator time to appear.
        client.RunUntil([&] { return server.CallsOf(api).size() > sent; }, 400000);
        client.StepFrames(5);
        EXPECT_FALSE(InputOn());
        EXPECT_FALSE(Tarvik::LoadingManager::IsShow());
        server.ReleaseHeld();
        ASSERT_TRUE(RunUntilDone());
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(outcome->successes, 1);
        // A result code.
        server.InjectFault(api, {Kind::ResultCode, 19});
        outcome = Run(make());
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_TRUE(InputOn());
        ASSERT_TRUE(client.TopDialog());
        // The error dialog is closed and given frames to go away, so that WaitForDialog further
        // down finds the retry dialog and not this one.
        client.TopDialog()->Dismiss();
        client.StepFrames(30);
        // A timeout: input back for the retry dialog.
        server.InjectFault(api, {Kind::Hold});
        // The shorter limit must be set before the call starts, as the held reply will not come
        // and the timeout is what ends the attempt.
        Tarvik::ApiManager::SetTimeout(60);
        outcome = Run(make());
        Vornex::AlertDialog* dialog = WaitForDialog();
        // Two calls came before this one, so more than sent + 2 means the server has recorded the
        // attempt that timed out.
        client.RunUntil([&] { return server.CallsOf(api).size() > sent + 2; }, 400000);
        // The long limit returns before the retry is sent, so the short one does not apply to it.
        // It also comes before the assertion, which would leave the test if no dialog had
        // appeared.
        Tarvik::ApiManager::SetTimeout(kPatientSeconds);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.TitleOf(*dialog), "リトライ");
        EXPECT_TRUE(InputOn());
        server.ReleaseHeld();
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        Settle();
        EXPECT_TRUE(InputOn());
        // The timeout and its retry belong to one run, so the caller sees a single success.
        EXPECT_EQ(outcome->successes, 1);
    }
    // Refused by the day-change guard before anything is sent.
    Tarvik::LocalUserRepository::SaveLoginTime(Vornex::DateTime(2024, 5, 10, 3));
    // Login was at 3:00 and the server clock says 5:00 on the same date. That counts as a day
    // change, so the game's day turns somewhere between those hours and not at midnight.
    Vornex::ServerTime::Initialize(Vornex::DateTime(2024, 5, 10, 5));
    Tarvik::UserBasicInfoRepository::DeleteAll();
    for (const MakeClient& make : locking) {
        auto c = make();
        // The loop above has already logged calls for both apis, so the check is that this count
        // stays the same, not that it is zero.
        const std::size_t sent = server.CallsOf(c->ApiName()).size();
        auto outcome = Run(c);
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(server.CallsOf(c->ApiName()).size(), sent);
    }
}

}  // namespace
}  // namespace api_test
