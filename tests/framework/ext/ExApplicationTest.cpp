/*
 * Tests small platform helpers: opening links, setting the frame rate, reporting device details
 * and timing. Each helper works on process-wide state, so the tests swap in a recorder, a made-up
 * device or a hand-driven clock and then inspect the effect. The opener, device and clock are put
 * back or cleared at the end, since later tests in the same process would otherwise see them.
 */
#include "framework/ext/ExApplication.h"

#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Time.h"
#include "framework/ext/ExEditor.h"
#include "framework/ext/ExSystem.h"
#include "framework/ext/StopWatch.h"
#include "framework/ext/TargetFrameRate.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex;

namespace {

// Replaces the current opener with one that records addresses, so no link is really opened.
struct OpenerFixture : ::testing::Test {
    tarvik_test::TestRuntime rt;
    OpenerFixture() {
        auto r = std::make_unique<engine::RecordingUrlOpener>();
        // The raw pointer is taken before the move, since r is empty afterwards. The opener is
        // owned elsewhere from then on, so this pointer is good only until SetCurrent is called
        // again.
        opener = r.get();
        engine::UrlOpener::SetCurrent(std::move(r));
    }
    ~OpenerFixture() override { engine::UrlOpener::SetCurrent(nullptr); }
    engine::RecordingUrlOpener* opener;
};

TEST_F(OpenerFixture, OpenURLPercentEncodes) {
    // The input is treated as unescaped text, so an existing %20 becomes %2520. Reserved
    // characters such as ? and & stay as they are, and other text is escaped byte by byte in
    // UTF-8: あ becomes three escapes.
    struct {
        const char* url;
        const char* opened;
    } cases[] = {
        {"https://example.com/a b", "https://example.com/a%20b"},
        {"https://example.com/p?q=1&r=a-b_c.d~e!#f$'()*+,/:;=@",
         "https://example.com/p?q=1&r=a-b_c.d~e!#f$'()*+,/:;=@"},
        {"https://example.com/?q=あ", "https://example.com/?q=%E3%81%82"},
        {"https://example.com/%20", "https://example.com/%2520"},
        {"http://example.com/\"<>[]\\^`{|}",
         "http://example.com/%22%3C%3E%5B%5D%5C%5E%60%7B%7C%7D"},
        {"market://details?id=com.example.game", "market://details?id=com.example.game"},
        {"HTTPS://example.com", "HTTPS://example.com"},
    };
    for (auto& c : cases) EXPECT_TRUE(ExApplication::OpenURL(c.url)) << c.url;
    // An assertion, not an expectation, because the loop below indexes the recorded list by case
    // number.
    ASSERT_EQ(opener->opened.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(opener->opened[i], cases[i].opened);
}

TEST_F(OpenerFixture, OpenURLRefusesOtherSchemes) {
    tarvik_test::LogCapture log;
    // Besides foreign schemes, this covers text with no scheme and text whose scheme is empty.
    for (const char* url :
         {"file:///data/data/app/secret", "javascript:alert(1)", "intent://x#Intent;end",
          "otherapp://open", "", "example.com/page", "://nothing"})
        EXPECT_FALSE(ExApplication::OpenURL(url)) << url;
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_TRUE(log.HasError("OpenURL refused"));
}

TEST(TargetFrameRateTest, SetsRateWithVSyncOff) {
    tarvik_test::TestRuntime runtime;
    // Starts from 1 so that the final check for 0 proves the setters turned it off.
    engine::QualitySettings::SetVSyncCount(1);
    TargetFrameRate::Set30();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    TargetFrameRate::Set60();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 0);
}

TEST(ExSystemTest, DeviceNameAndReport) {
    engine::DeviceInfo saved = engine::DeviceInfo::Current();
    engine::DeviceInfo d;
    d.deviceModel = "Model X";
    d.deviceName = "";
    d.processorCount = 8;
    d.supportsGyroscope = true;
    d.systemMemorySize = 4096;
    engine::DeviceInfo::SetCurrent(d);
    // With an empty device name, the model is given instead.
    EXPECT_EQ(ExSystem::DeviceName(), "Model X");
    std::string report = ExSystem::SystemInfoToString();
    // Every entry ends in a newline, so the count of 25 is the number of entries. A new entry in
    // the report changes it.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 25);
    EXPECT_EQ(report.substr(0, 22), "[deviceModel]Model X\n[");
    EXPECT_NE(report.find("\n[processorCount]8\n"), std::string::npos);
    EXPECT_NE(report.find("\n[supportsGyroscope]True\n"), std::string::npos);
    EXPECT_NE(report.find("\n[supportsShadows]False\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("[systemMemorySize]4096\n"));
    d.deviceName = "My Phone";
    engine::DeviceInfo::SetCurrent(d);
    EXPECT_EQ(ExSystem::DeviceName(), "My Phone");
    // The device record is shared by the whole process, so the saved one goes back.
    engine::DeviceInfo::SetCurrent(saved);
}

TEST(StopWatchTest, StartTwiceKeepsRunning) {
    double now = 100;
    // The clock reads the local variable by reference, so it must be removed before this test
    // returns.
    StopWatch::SetClock([&now] { return now; });
    StopWatch::Reset();
    StopWatch::Stop("before start");  // nothing
    EXPECT_FALSE(StopWatch::IsRunning());
    StopWatch::Start();
    now += 1;
    StopWatch::Start();  // already running: not reset
    now += 1;
    // From 100 to 102. Had the second Start reset the watch, this would be 1.
    EXPECT_DOUBLE_EQ(StopWatch::ElapsedSeconds(), 2);
    StopWatch::Stop();
    now += 5;
    // Stop froze the value, so the 5 seconds that pass afterwards are not counted.
    EXPECT_DOUBLE_EQ(StopWatch::ElapsedSeconds(), 2);
    StopWatch::Start();  // stopped: restarts from zero
    now += 0.5;
    EXPECT_DOUBLE_EQ(StopWatch::ElapsedSeconds(), 0.5);
    StopWatch::Reset();
    StopWatch::SetClock(nullptr);
    EXPECT_EQ(ExEditor::LoadAssetAtPath<int>("Assets/x"), nullptr);
    ExEditor::AssetDataBaseRefresh();
}

}  // namespace
