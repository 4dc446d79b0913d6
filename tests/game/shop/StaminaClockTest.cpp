// The stamina clock on the server clock: points regained only past a whole period, the order
// of a reply's use-then-update, the stand at the cap, the countdown and the seconds to full.
#include <gtest/gtest.h>

#include "engine/sdk/LocalNotificationSdk.h"
#include "engine/sdk/Sdk.h"
#include "framework/time/ServerTime.h"
#include "game/bridges/LocalPushManager.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "tests/support/TestRuntime.h"

namespace {

using Tarvik::StaminaManager;
using Vornex::DateTime;

class StaminaClock : public ::testing::Test {
protected:
    StaminaClock() {
        Vornex::ServerTime::Reset();
        Vornex::ServerTime::Initialize(kStart);
    }
    ~StaminaClock() override { Vornex::ServerTime::Reset(); }
    // The server clock moved on by seconds, then the clock's frame step at that instant.
    void After(double seconds) {
        Vornex::ServerTime::Initialize(kStart.AddSeconds(seconds));
        StaminaManager::Current().Advance();
    }
    static inline const DateTime kStart{2024, 5, 10, 12, 0, 0};
    tarvik_test::TestRuntime rt;
};

TEST_F(StaminaClock, PointsComeOnlyOnceAWholePeriodIsStrictlyExceeded) {
    struct Case {
        const char* name;
        int stamina, max, period;
        double elapsed;
        int now;
        double periodStartAdvance;  // seconds the period start moved
        const char* countdown;
    };
    const Case cases[] = {
        {"two periods and a part", 10, 20, 30, 70, 12, 60, "00:20"},
        {"exactly one period: not yet", 10, 20, 30, 30, 10, 0, "00:00"},
        {"just past one period", 10, 20, 30, 30.5, 11, 30, "00:29"},
        {"reaching the cap stands the clock", 19, 20, 30, 95, 20, 30, "00:00"},
        {"a start later than the server", 10, 20, 30, -100, 10, 0, "02:10"},
        {"hours are dropped", 10, 20, 3725, -0.0, 10, 0, "02:05"},
        {"a long absence fills the bar at once", 0, 100000, 1, 1e9, 100000, 100000, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vornex::ServerTime::Initialize(kStart);
        StaminaManager::Initialize(c.stamina, c.max, c.period, kStart);
        After(c.elapsed);
        EXPECT_EQ(StaminaManager::NowStamina(), c.now);
        EXPECT_EQ(StaminaManager::Current().RecoveryStart(),
                  kStart.AddSeconds(c.periodStartAdvance));
        EXPECT_EQ(StaminaManager::GetRestRecoveryTime("00:00"), c.countdown);
    }
    // At exactly one period the point waits for the next frame, which runs the step itself.
    StaminaManager::Initialize(10, 20, 30, kStart);
    After(30);
    EXPECT_EQ(StaminaManager::NowStamina(), 10);
    rt.Step();
    EXPECT_EQ(StaminaManager::NowStamina(), 11);
}

TEST_F(StaminaClock, AboveTheCapTheClockStandsAndShowsTheOffset) {
    StaminaManager::Initialize(120, 100, 60, kStart);
    After(600);
    EXPECT_EQ(StaminaManager::NowStamina(), 120);
    EXPECT_EQ(StaminaManager::GetRestRecoveryTime("--:--"), "--:--");
    EXPECT_EQ(StaminaManager::GetSecondsToMaxRecovery(), 0);
    EXPECT_EQ(StaminaManager::Current().RecoveryStart(), kStart);
}

TEST_F(StaminaClock, AReplyUsesThenUpdates) {
    const DateTime serverL = kStart.AddSeconds(-40);
    struct Case {
        const char* name;
        int clock, max;
        int use;  // the reply's stamina, passed to both
        int now;
        DateTime periodStart;
    };
    const Case cases[] = {
        // Full, spent below: counts from the server's time, not from now.
        {"full, spent", 20, 20, 15, 15, serverL},
        // Below the cap: the running period goes on, whatever the server's time.
        {"running, spent", 12, 20, 8, 8, kStart},
        {"running, more than the clock", 8, 20, 12, 12, kStart},
        // Full and the reply keeps it full: the period restarts now.
        {"full, still full", 20, 20, 25, 25, kStart.AddSeconds(5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vornex::ServerTime::Initialize(kStart);
        StaminaManager::Initialize(c.clock, c.max, 60, kStart);
        Vornex::ServerTime::Initialize(kStart.AddSeconds(5));
        StaminaManager::UseStamina(c.use, serverL);
        StaminaManager::UpdateStamina(c.use);
        EXPECT_EQ(StaminaManager::Current().Stamina(), c.now);
        EXPECT_EQ(StaminaManager::Current().RecoveryStart(), c.periodStart);
    }
    // The text forms parse before they change anything.
    StaminaManager::Initialize(5, 20, 60, kStart);
    EXPECT_ANY_THROW(StaminaManager::UseStamina(1, std::string("not a date")));
    EXPECT_EQ(StaminaManager::Current().Stamina(), 5);
    StaminaManager::Initialize(5, 20, 60, std::string("2024/05/10 11:00:00"));
    EXPECT_EQ(StaminaManager::Current().RecoveryStart(), DateTime(2024, 5, 10, 11, 0, 0));
}

TEST_F(StaminaClock, SecondsToFullTruncateTheElapsedTimeIn32Bits) {
    StaminaManager::Initialize(10, 20, 60, kStart);
    Vornex::ServerTime::Initialize(kStart.AddSeconds(59.9));
    EXPECT_EQ(StaminaManager::GetSecondsToMaxRecovery(), 541);
    // A product past 32 bits wraps as the server's arithmetic does, without undefined steps.
    StaminaManager::Initialize(0, 2, 2000000000, kStart);
    Vornex::ServerTime::Initialize(kStart);
    EXPECT_EQ(StaminaManager::GetSecondsToMaxRecovery(),
              static_cast<std::int32_t>(std::uint32_t{4000000000u}));
}

TEST_F(StaminaClock, TheReminderFollowsTheSpendsNotTheRegainedPoints) {
    auto owned = std::make_unique<engine::RecordingLocalNotificationSdk>();
    auto* notifications = owned.get();
    engine::Sdk::SetLocalNotification(std::move(owned));
    StaminaManager::SetReminderRefresh(&Tarvik::LocalPushManager::UpdateLocalPush);
    // Reminders are kept only for an account with its device settings.
    Tarvik::UserBasicInfoRepository::Insert(engine::JsonDict{{"id", 1}, {"userId", 1}});
    Tarvik::LocalUserSettingReository::Insert(std::make_shared<Tarvik::LocalUserSettingEntity>(
        Tarvik::LocalUserSettingEntity::Defaults()));
    StaminaManager::Initialize(20, 20, 60, kStart);
    StaminaManager::UseStamina(10, kStart);
    ASSERT_EQ(notifications->scheduled.size(), 1u);
    EXPECT_EQ(notifications->scheduled.front().delaySeconds, 600);
    EXPECT_EQ(notifications->scheduled.front().title, Tarvik::LocalPushManager::kStaminaTitle);
    // A point regained by the clock schedules nothing new.
    After(60.5);
    EXPECT_EQ(StaminaManager::NowStamina(), 11);
    EXPECT_EQ(notifications->scheduled.front().delaySeconds, 600);
    // Back at full: no reminder stays.
    StaminaManager::UpdateStamina(20);
    StaminaManager::UseStamina(20, kStart);  // not a spend: nothing
    StaminaManager::UpdateStamina(25);
    EXPECT_TRUE(notifications->scheduled.empty());
}

}  // namespace
