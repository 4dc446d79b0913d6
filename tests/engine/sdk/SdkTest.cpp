#include <gtest/gtest.h>

#include "engine/sdk/Sdk.h"

using namespace engine;

namespace {

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override { Sdk::ResetToRecording(); }
    template <class T>
    T& As(auto& sdk) {
        return dynamic_cast<T&>(sdk);
    }
};

TEST_F(SdkTest, RecordingStandInsLogEveryCallInOrder) {
    Sdk::Offerwall().SetUserId("42");
    Sdk::Offerwall().TrackEvent("ショップ", "ショップでの購入", "Default", "gem_1", 0);
    auto& offerwall = As<RecordingOfferwallSdk>(Sdk::Offerwall());
    ASSERT_EQ(offerwall.Calls().size(), 2u);
    EXPECT_EQ(offerwall.Calls()[0], (SdkCall{"SetUserId", {"42"}}));
    EXPECT_EQ(offerwall.CallsOf("TrackEvent")[0].args[1], "ショップでの購入");
    EXPECT_EQ(offerwall.CallsOf("TrackEvent")[0].args[5], "");  // unnamed value sent empty

    Sdk::CrashReport().SetEnabled(false);
    Sdk::CrashReport().AddExtraData("name", "Aoi");
    EXPECT_EQ(As<RecordingCrashReportSdk>(Sdk::CrashReport()).extraData.at("name"), "Aoi");

    Sdk::Attribution().Start(
        {"abcdefghijkl", AttributionEnvironment::Production, AttributionLogLevel::Suppress, true});
    Sdk::Attribution().TrackEvent("tok123", 480.0, "JPY");
    auto& attribution = As<RecordingAttributionSdk>(Sdk::Attribution());
    EXPECT_EQ(attribution.started->appToken, "abcdefghijkl");
    EXPECT_EQ(attribution.CallsOf("TrackEvent")[0].args[2], "JPY");
}

TEST_F(SdkTest, LocalNotificationsReplaceEachOther) {
    auto& n = As<RecordingLocalNotificationSdk>(Sdk::LocalNotification());
    n.Schedule(300, "スタミナが全回復しました", "スタミナ最大");
    n.CancelAll();
    n.Schedule(60, "m", "t");
    EXPECT_EQ(n.scheduled, (std::vector<RecordingLocalNotificationSdk::Scheduled>{{60, "m", "t"}}));
}

TEST_F(SdkTest, WebViewAndBeaconLetTheTestPlayTheSdkSide) {
    auto& web = As<RecordingWebViewSdk>(Sdk::WebView());
    std::string loaded;
    web.Init([&](const std::string& url) { loaded = url; }, false, "");
    web.LoadUrl("https://example.invalid/notice");
    web.SetVisibility(true);
    web.FinishLoading();
    EXPECT_EQ(loaded, "https://example.invalid/notice");
    EXPECT_TRUE(web.GetVisibility());

    auto& beacon = As<RecordingBeaconSdk>(Sdk::Beacon());
    std::map<std::string, std::string> seen;
    beacon.SetWillShowNotificationMessageCallback([&](const std::string& text) {
        seen = RecordingBeaconSdk::Deserialize(text);
        return false;
    });
    EXPECT_FALSE(beacon.DeliverNotification({{"title", "7"}}));
    EXPECT_EQ(seen.at("title"), "7");
    EXPECT_TRUE(RecordingBeaconSdk::Deserialize("").empty());
    EXPECT_THROW(RecordingBeaconSdk::Deserialize("{oops"), std::runtime_error);
    EXPECT_THROW(Sdk::SetBeacon(nullptr), std::invalid_argument);
}

}  // namespace
