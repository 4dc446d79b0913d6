#include <gtest/gtest.h>

#include "framework/ext/DateTime.h"
#include "framework/time/ServerTime.h"
#include "tests/support/TestRuntime.h"

namespace {

using Vornex::DateTime;
using Vornex::ServerTime;

class ServerClock : public ::testing::Test {
protected:
    ServerClock() { ServerTime::Reset(); }
    ~ServerClock() override { ServerTime::Reset(); }
    tarvik_test::TestRuntime runtime;
};

TEST_F(ServerClock, UnsetUntilTheFirstReply) {
    EXPECT_EQ(ServerTime::Now(), DateTime::MinValue());
    runtime.StepFrames(120);
    EXPECT_EQ(ServerTime::Now(), DateTime::MinValue());
    EXPECT_FALSE(ServerTime::GetBaseServerTimeStamp());
}

TEST_F(ServerClock, AdvancesWithRealTimeFromTheBase) {
    runtime.StepFrames(30);
    ServerTime::Initialize("2024/05/01 12:00:00");
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 5, 1, 12));
    for (int i = 0; i < 181; ++i) runtime.Step(0.5f);  // 90.5 real seconds
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 5, 1, 12, 1, 30, 500));
    EXPECT_EQ(ServerTime::GetBaseServerTimeStamp(), "2024/05/01 12:00:00");

    ServerTime::Initialize("2024-05-01 11:00:00");  // an earlier time steps the clock back
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 5, 1, 11));
}

TEST_F(ServerClock, ABadStampKeepsTheBaseAndItsText) {
    ServerTime::Initialize("2024/05/01 12:00:00");
    runtime.Step(2.0f);
    EXPECT_THROW(ServerTime::Initialize("tomorrow"), Vornex::DateTimeFormatError);
    EXPECT_EQ(ServerTime::GetBaseServerTimeStamp(), "2024/05/01 12:00:00");
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 5, 1, 12, 0, 2));
}

}  // namespace
