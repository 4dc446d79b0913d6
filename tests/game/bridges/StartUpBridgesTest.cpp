// The attribution SDK's start and its two events, and the crash reports' switch and user.
#include <gtest/gtest.h>

#include <regex>

#include "engine/json/Json.h"
#include "engine/sdk/Sdk.h"
#include "game/bridges/AttributionHelper.h"
#include "game/bridges/CrashReportHelper.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "tests/support/TestRuntime.h"

namespace bridges_test {
namespace {

using namespace Tarvik;

// Checks what the attribution and crash report helpers hand to their SDKs at start-up, using
// recording SDKs in place of the real ones. Each test starts with fresh recorders, and the account
// row is inserted only where a user id is expected. The lists of calls are compared whole, so an
// extra call or a changed order fails too.
class StartUpBridges : public ::testing::Test {
protected:
    StartUpBridges() { engine::Sdk::ResetToRecording(); }
    static engine::RecordingAttributionSdk& Attribution() {
        return dynamic_cast<engine::RecordingAttributionSdk&>(engine::Sdk::Attribution());
    }
    static engine::RecordingCrashReportSdk& CrashReports() {
        return dynamic_cast<engine::RecordingCrashReportSdk&>(engine::Sdk::CrashReport());
    }
    // The name and customer id are filled in on purpose, so that a report carrying more than the
    // user id would show.
    static void Account() {
        UserBasicInfoRepository::Insert(*engine::Json::Parse(R"({"id": 1, "userId": 100001,
            "name": "テスト陰陽師", "customerId": "123456789"})")
                                             .AsDict());
    }
    tarvik_test::TestRuntime rt;
};

TEST_F(StartUpBridges, AttributionStartsWithTheBuildsTokenAndASilentLog) {
    AttributionHelper::Start();
    // Must hold before the configuration is read through it on the next line.
    ASSERT_TRUE(Attribution().started);
    const engine::AttributionConfig& config = *Attribution().started;
    EXPECT_EQ(config.appToken, AttributionHelper::kAppToken);
    EXPECT_EQ(config.environment, engine::AttributionEnvironment::Production);
    EXPECT_EQ(config.logLevel, engine::AttributionLogLevel::Suppress);
    // Pins the number behind the name as well, so reordering the enumeration is noticed.
    EXPECT_EQ(static_cast<int>(config.logLevel), 7);
    EXPECT_TRUE(config.sendInBackground);
    // Checked first because calling an empty callback would throw.
    ASSERT_TRUE(config.logCallback);
    Attribution().EmitLog("session sent");  // swallowed
    // The dashboard's forms of the three build settings.
    EXPECT_TRUE(std::regex_match(AttributionHelper::kAppToken, std::regex("[a-z0-9]{12}")));
    // The match covers the whole text, so the length is exact: six characters, no more and no
    // fewer.
    EXPECT_TRUE(
        std::regex_match(AttributionHelper::kTutorialCompletionToken, std::regex("[a-z0-9]{6}")));
    EXPECT_TRUE(
        std::regex_match(AttributionHelper::kGemPurchaseRevenueToken, std::regex("[a-z]{6}")));

    AttributionHelper::TrackTutorialCompletion();
    AttributionHelper::TrackGemPurchaseRevenue(480);
    // The completion carries no amount or currency, and the purchase of 480 goes out as yen.
    EXPECT_EQ(
        Attribution().CallsOf("TrackEvent"),
        (std::vector<engine::SdkCall>{
            {"TrackEvent", {AttributionHelper::kTutorialCompletionToken, "", ""}},
            {"TrackEvent", {AttributionHelper::kGemPurchaseRevenueToken, "480.000000", "JPY"}}}));
}

TEST_F(StartUpBridges, CrashReportsAreOnOnlyForTheProductAndCarryTheUserIdAlone) {
    Account();
    for (int point = 0; point <= 7; ++point) {
        SCOPED_TRACE(point);
        // A new recorder for each access point; the account row lives in its repository and stays.
        engine::Sdk::ResetToRecording();
        CrashReportHelper::Initialize(static_cast<AccessPoint>(point));
        EXPECT_EQ(CrashReports().enabled, point == 7);
        // The switch is set first and the user id second, and the id is sent even when reports are
        // off.
        EXPECT_EQ(CrashReports().Calls(),
                  (std::vector<engine::SdkCall>{{"SetEnabled", {point == 7 ? "true" : "false"}},
                                                {"SetUserId", {"100001"}}}));
        // The player's name and customer id never leave the device in a report.
        EXPECT_TRUE(CrashReports().extraData.empty());
    }
    // This build is the product's.
    engine::Sdk::ResetToRecording();
    // Without an argument the helper uses the access point of the build itself.
    CrashReportHelper::Initialize();
    EXPECT_TRUE(CrashReports().enabled);
}

TEST_F(StartUpBridges, WithoutAnAccountOnlyTheSwitchIsSet) {
    CrashReportHelper::Initialize(AccessPoint::staging);
    // The switch is turned off explicitly, not merely left alone, and without an account no empty
    // user id follows.
    EXPECT_EQ(CrashReports().Calls(), (std::vector<engine::SdkCall>{{"SetEnabled", {"false"}}}));
}

}  // namespace
}  // namespace bridges_test
