/*
 * Calls the engine's SDK accessors the way the game would, then looks at the same objects through
 * their recording types. A recording object keeps a log of the calls made to it and lets the test
 * set what it answers or play events the real SDK would send. The accessors are static, so the
 * tests share that state and depend on SetUp putting fresh recorders in place. As() is the step
 * from the plain interface to the recorder behind it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdk/Sdk.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {

class SdkTest : public ::testing::Test {
protected:
    // Exact counts below, such as two offerwall calls, hold only if nothing logged by an earlier
    // test is left.
    void SetUp() override { Sdk::ResetToRecording(); }
    tarvik_test::TestRuntime rt;
    template <class T>
    T& As(auto& sdk) {
        // Cast by reference: if another kind of object is installed this throws std::bad_cast, so
        // the test fails instead of reading the wrong type.
        return dynamic_cast<T&>(sdk);
    }
};

TEST_F(SdkTest, RecordingStandInsLogEveryCallInOrder) {
    Sdk::Offerwall().SetUserId("42");
    Sdk::Offerwall().TrackEvent("ショップ", "ショップでの購入", "Default", "gem_1", 0);
    auto& offerwall = As<RecordingOfferwallSdk>(Sdk::Offerwall());
    // An ASSERT, since indexing Calls() below needs the entries to exist.
    ASSERT_EQ(offerwall.Calls().size(), 2u);
    EXPECT_EQ(offerwall.Calls()[0], (SdkCall{"SetUserId", {"42"}}));
    // CallsOf filters by name, so index 0 is the first TrackEvent although it was the second call
    // overall.
    EXPECT_EQ(offerwall.CallsOf("TrackEvent")[0].args[1], "ショップでの購入");
    EXPECT_EQ(offerwall.CallsOf("TrackEvent")[0].args[5], "");  // unnamed value sent empty

    Sdk::CrashReport().SetEnabled(false);
    Sdk::CrashReport().AddExtraData("name", "Aoi");
    // The extra data is kept even though reporting was switched off just before.
    EXPECT_EQ(As<RecordingCrashReportSdk>(Sdk::CrashReport()).extraData.at("name"), "Aoi");

    Sdk::Attribution().Start({"abcdefghijkl",
                              AttributionEnvironment::Production,
                              AttributionLogLevel::Suppress,
                              true,
                              {}});
    Sdk::Attribution().TrackEvent("tok123", 480.0, "JPY");
    auto& attribution = As<RecordingAttributionSdk>(Sdk::Attribution());
    // started is filled by Start, so it may be dereferenced only after that call.
    EXPECT_EQ(attribution.started->appToken, "abcdefghijkl");
    EXPECT_EQ(attribution.CallsOf("TrackEvent")[0].args[2], "JPY");
}

TEST_F(SdkTest, AttributionLogLinesReachTheCallbackGivenAtStart) {
    auto& attribution = As<RecordingAttributionSdk>(Sdk::Attribution());
    attribution.EmitLog("before start");  // nothing to call yet
    std::vector<std::string> lines;
    // The callback holds lines by reference and must not be called once this test's locals are
    // gone.
    AttributionConfig config{"abcdefghijkl", AttributionEnvironment::Sandbox,
                             AttributionLogLevel::Verbose, false,
                             [&](const std::string& m) { lines.push_back(m); }};
    attribution.Start(config);
    attribution.EmitLog("session tracked");
    // The line emitted before Start is dropped, not stored and replayed when the callback arrives.
    EXPECT_EQ(lines, (std::vector<std::string>{"session tracked"}));
    // The log holds text: the enums appear as numbers (Sandbox "0", Verbose "1"), the flag as a
    // word, and the callback as a fixed marker.
    EXPECT_EQ(attribution.CallsOf("Start")[0].args,
              (std::vector<std::string>{"abcdefghijkl", "0", "1", "false", "log callback"}));
}

TEST_F(SdkTest, DeviceAnswersWhatTheTestSets) {
    auto& device = As<RecordingDeviceSdk>(Sdk::Device());
    device.installedPackages = {"", "com.maker.other", "app.stand.in"};
    device.grantedPermissions = {"android.permission.ACCESS_FINE_LOCATION"};
    device.apiLevel = 22;
    // The empty name counts like the other entries, which makes three.
    EXPECT_EQ(Sdk::Device().InstalledPackageNames().size(), 3u);
    // Android's own values: 0 is granted, -1 is denied.
    EXPECT_EQ(Sdk::Device().CheckSelfPermission("android.permission.ACCESS_FINE_LOCATION"), 0);
    EXPECT_EQ(Sdk::Device().CheckSelfPermission("android.permission.CAMERA"), -1);
    EXPECT_EQ(Sdk::Device().ApiLevel(), 22);
    EXPECT_EQ(Sdk::Device().CurrentActivity(), device.currentActivity);

    auto folder = std::filesystem::temp_directory_path().string();
    EXPECT_GT(Sdk::Device().AvailableStorageBytes(folder), 0u);  // the real file system
    // 5 x 2^30 is 5,368,709,120, while an unsigned 32-bit value ends at 4,294,967,295.
    device.availableStorageBytes = 5ull << 30;                   // above what 32 bits hold
    EXPECT_EQ(Sdk::Device().AvailableStorageBytes(folder), 5ull << 30);
    EXPECT_EQ(device.CallsOf("AvailableStorageBytes").back().args,
              (std::vector<std::string>{folder}));
    // With the set figure cleared the file system is asked again, so a path that does not exist
    // throws.
    device.availableStorageBytes.reset();
    EXPECT_THROW(Sdk::Device().AvailableStorageBytes("/no/such/folder/anywhere"),
                 std::runtime_error);
    EXPECT_THROW(Sdk::SetDevice(nullptr), std::invalid_argument);
}

TEST_F(SdkTest, DeviceHandsTheApplicationListOutElementByElement) {
    auto& device = As<RecordingDeviceSdk>(Sdk::Device());
    device.installedPackages = {"a.one", "a.two", "a.three"};
    device.failingPackageIndexes = {1};
    EXPECT_EQ(Sdk::Device().InstalledApplicationCount(), 3);
    EXPECT_EQ(Sdk::Device().InstalledPackageNameAt(2), "a.three");
    // Index 1 is within the list but marked as failing; -1 and 3 lie just outside 0 to 2. All
    // three end in the same exception type, and index 2 above still answers.
    for (int broken : {1, -1, 3}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(Sdk::Device().InstalledPackageNameAt(broken), std::runtime_error);
    }
    Sdk::Device().AttachCurrentThread();
    Sdk::Device().PushLocalFrame();
    EXPECT_EQ(device.openLocalFrames, 1);
    Sdk::Device().PopLocalFrame();
    EXPECT_EQ(device.openLocalFrames, 0);
    // Popping the frame does not undo the attach; the two are counted apart.
    EXPECT_EQ(device.attachedThreads, 1);

    // File-system figures: as set, else the real file system's, else an error.
    device.fileSystemStats = FileSystemStats{1LL << 40, 512};
    EXPECT_EQ(Sdk::Device().StatFs("/").availableBlocks, 1LL << 40);
    device.fileSystemStats.reset();
    auto folder = std::filesystem::temp_directory_path().string();
    FileSystemStats real = Sdk::Device().StatFs(folder);
    EXPECT_GT(real.availableBlocks, 0);
    EXPECT_EQ(real.blockSize, 4096);
    EXPECT_THROW(Sdk::Device().StatFs("/no/such/folder/anywhere"), std::runtime_error);
}

TEST_F(SdkTest, LocalNotificationsReplaceEachOther) {
    auto& n = As<RecordingLocalNotificationSdk>(Sdk::LocalNotification());
    n.Schedule(300, "スタミナが全回復しました", "スタミナ最大");
    n.CancelAll();
    n.Schedule(60, "m", "t");
    // CancelAll drops the 300-second entry, so just the later one stands, its fields in the order
    // Schedule took them.
    EXPECT_EQ(n.scheduled, (std::vector<RecordingLocalNotificationSdk::Scheduled>{{60, "m", "t"}}));
}

TEST_F(SdkTest, WebViewAndBeaconLetTheTestPlayTheSdkSide) {
    auto& web = As<RecordingWebViewSdk>(Sdk::WebView());
    std::string loaded;
    web.Init([&](const std::string& url) { loaded = url; }, false, "");
    web.LoadUrl("https://example.invalid/notice");
    web.SetVisibility(true);
    web.FinishLoading();
    // loaded is written by Init's callback alone, so the match shows the URL travelled from
    // LoadUrl to the callback.
    EXPECT_EQ(loaded, "https://example.invalid/notice");
    EXPECT_TRUE(web.GetVisibility());

    auto& beacon = As<RecordingBeaconSdk>(Sdk::Beacon());
    std::map<std::string, std::string> seen;
    beacon.SetWillShowNotificationMessageCallback([&](const std::string& text) {
        seen = RecordingBeaconSdk::Deserialize(text);
        return false;
    });
    // The map reaches the callback as text, and the callback's false comes back as the result,
    // just as its true does from DeliverText below.
    EXPECT_FALSE(beacon.DeliverNotification({{"title", "7"}}));
    EXPECT_EQ(seen.at("title"), "7");
    // Empty text means an empty map, whereas malformed text and JSON of another shape throw.
    EXPECT_TRUE(RecordingBeaconSdk::Deserialize("").empty());
    EXPECT_THROW(RecordingBeaconSdk::Deserialize("{oops"), std::runtime_error);
    EXPECT_THROW(BeaconSdk::Deserialize("[1, 2]"), std::runtime_error);  // not a map
    // A text delivered as it arrived reaches the callback unchanged.
    std::string raw;
    beacon.SetWillShowNotificationMessageCallback([&](const std::string& text) {
        raw = text;
        return true;
    });
    // The text breaks off mid-object, so it could not arrive intact if it were parsed and written
    // out again on the way.
    EXPECT_TRUE(beacon.DeliverText("{\"title\""));
    EXPECT_EQ(raw, "{\"title\"");
    EXPECT_THROW(Sdk::SetBeacon(nullptr), std::invalid_argument);
}

}  // namespace
