// Crash reports are configured when the game starts through the title, never by the tutorial's
// finish: a run that begins inside the tutorial leaves them to the next start.
#include <gtest/gtest.h>

#include "engine/sdk/CrashReportSdk.h"
#include "engine/sdk/Sdk.h"
#include "game/bridges/CrashReportHelper.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace tutorial_test {
namespace {

engine::RecordingCrashReportSdk& CrashReports() {
    return dynamic_cast<engine::RecordingCrashReportSdk&>(engine::Sdk::CrashReport());
}

class CrashReportStart : public TutorialFixture {};

TEST_F(CrashReportStart, TheTitleStartTellsTheAccountAndWithoutOneOnlySwitches) {
    CrashReports().Clear();
    Tarvik::CrashReportHelper::Initialize();  // no account row yet
    EXPECT_EQ(CrashReports().Calls().size(), 1u);
    ASSERT_EQ(CrashReports().CallsOf("SetEnabled").size(), 1u);

    LogInToHome();
    ASSERT_FALSE(HasFatalFailure());
    // This build is the product's: crash reports on, with the fixture account's id only (the
    // player's name and customer id never leave the device in a report).
    EXPECT_TRUE(CrashReports().enabled);
    EXPECT_EQ(CrashReports().userId, "100001");
    EXPECT_TRUE(CrashReports().extraData.empty());
}

TEST_F(CrashReportStart, ARunThatBeginsInTheTutorialLeavesThemToTheNextStart) {
    CrashReports().Clear();
    StartAt(107, 108);  // the finish is next: download, last post, Home
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntilHome());
    EXPECT_TRUE(CrashReports().Calls().empty());
}

}  // namespace
}  // namespace tutorial_test
