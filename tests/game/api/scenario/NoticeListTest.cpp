/*
 * Checks that fetching the notice list is a call without side effects on the device: the result
 * goes to the caller, while the last-api record and the item table stay as they were. It also goes
 * out after a day change, and the factory can make its client by name.
 */
#include <gtest/gtest.h>

#include "framework/time/ServerTime.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/scenario/GetNoticeListHttpClient.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "tests/game/api/ApiFixture.h"

namespace api_test {
namespace {

using Tarvik::GetNoticeListHttpClient;
using Tarvik::LocalLastApiRepository;
using Vornex::DateTime;

class NoticeList : public ApiFixture {};

TEST_F(NoticeList, PostsTheIdAsAnIntAndHandsTheNoticesToTheCaller) {
    auto outcome = Run(std::make_shared<GetNoticeListHttpClient>(0));
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(outcome->successes, 1);
    auto calls = server.CallsOf("GetNoticeList");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(engine::Json::Write(engine::JsonValue(calls[0].Data())), R"({"NoticeId":0})");
    // A reference into the outcome's last call, so the outcome must stay alive while the notices
    // are read.
    const engine::JsonValue& result = outcome->last->Result()->ResultValue();
    // Find gives a pointer, tested before use so that a missing list fails the test instead of
    // crashing it.
    const auto* notices = result.AsDict()->Find("noticeList");
    ASSERT_TRUE(notices && notices->IsList());
    EXPECT_EQ(notices->AsList()->size(), 2u);
}

TEST_F(NoticeList, LeavesTheRecordAndTheTablesAsTheyWere) {
    // A record of some other call, saved as not yet successful. If the notice call touched the
    // record, its name, its parameters or the success flag checked below would change.
    LocalLastApiRepository::Save("StartBattle", "param=before");
    const auto itemsBefore = Rows("userItem");
    auto outcome = Run(std::make_shared<GetNoticeListHttpClient>(7));
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(outcome->successes, 1);
    auto record = LocalLastApiRepository::GetLastApi();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Api(), "StartBattle");
    EXPECT_EQ(record->Param(), "param=before");
    EXPECT_FALSE(record->Success());
    EXPECT_EQ(Rows("userItem"), itemsBefore);
    EXPECT_TRUE(InputOn());
}

TEST_F(NoticeList, IsSentAfterTheDayChanged) {
    Tarvik::LocalUserRepository::SaveLoginTime(DateTime(2024, 5, 10, 3));
    Vornex::ServerTime::Initialize(DateTime(2024, 5, 11, 6));
    // Makes sure the two times really count as a day change; otherwise the call would go out
    // anyway and prove nothing.
    ASSERT_TRUE(Tarvik::TarvikHttpClient::HasDateChanged());
    auto outcome = Run(std::make_shared<GetNoticeListHttpClient>(0));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(server.CallsOf("GetNoticeList").size(), 1u);
    EXPECT_EQ(client.TopDialog(), nullptr);
}

TEST_F(NoticeList, TheFactoryMakesIt) {
    auto made = Tarvik::HttpClientFactory::Create(std::string("GetNoticeList"));
    ASSERT_TRUE(made);
    EXPECT_TRUE(std::dynamic_pointer_cast<GetNoticeListHttpClient>(made));
    // The name is matched with its case: a small first letter gives null, not a client.
    EXPECT_EQ(Tarvik::HttpClientFactory::Create(std::string("getNoticeList")), nullptr);
}

}  // namespace
}  // namespace api_test
