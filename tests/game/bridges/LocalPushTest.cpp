// The two reminders recomputed from scratch: their texts, their delays at the boundaries, the
// switches, and what stays when the settings or the account row is missing.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/sdk/Sdk.h"
#include "framework/time/ServerTime.h"
#include "game/bridges/LocalPushManager.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "tests/support/TestRuntime.h"

namespace bridges_test {
namespace {

using namespace Tarvik;
using Scheduled = engine::RecordingLocalNotificationSdk::Scheduled;
using Vornex::DateTime;

// Recomputes the local reminders from four pieces of shared static state: the settings row, the
// account row, the stamina and the server's clock. Each case sets those first and then calls
// Update, which plants an earlier reminder, runs the manager and returns what the recording plugin
// holds. An empty result therefore means the earlier reminder was cancelled, and kEarlier coming
// back means the manager left the schedule alone.
const DateTime kNow{2024, 5, 10, 12, 0, 0};
// Its delay and texts match neither real reminder, so it cannot be mistaken for a fresh one.
const Scheduled kEarlier{77, "earlier", "earlier"};

class LocalPush : public ::testing::Test {
protected:
    // The runtime member is built before this body runs, so the resets here act on a runtime that
    // already exists.
    LocalPush() {
        engine::Sdk::ResetToRecording();
        Vornex::ServerTime::Reset();
        Vornex::ServerTime::Initialize(kNow);
        // Full by default: no stamina reminder unless a case spends some.
        StaminaManager::Initialize(50, 50, 60, kNow);
    }
    // The clock is static and would otherwise carry its time into the next test.
    ~LocalPush() override { Vornex::ServerTime::Reset(); }
    // The cast to a reference throws std::bad_cast when another plugin is installed, so this works
    // only while the recording one is in place.
    static engine::RecordingLocalNotificationSdk& Plugin() {
        return dynamic_cast<engine::RecordingLocalNotificationSdk&>(
            engine::Sdk::LocalNotification());
    }
    // Deletes before inserting, so a case can call it repeatedly and still leave a single settings
    // row.
    static void Settings(bool stamina, bool sales) {
        LocalUserSettingReository::DeleteAll();
        LocalUserSettingReository::Insert(engine::JsonDict{{"isEnabledStaminaLocalPush", stamina},
                                                           {"isEnabledCafeSalesLocalPush", sales}});
    }
    // The end is stored as text and may be empty or no date at all; a place id of 0 means no
    // outing is under way.
    static void Account(int salesPlaceId, const std::string& salesEndTime) {
        UserBasicInfoRepository::DeleteAll();
        engine::JsonDict row{{"id", 1}, {"userId", 100001}, {"salesPlaceId", salesPlaceId}};
        row.Set("salesEndTime", salesEndTime);
        UserBasicInfoRepository::Insert(row);
    }
    // What stands scheduled after an update that found an earlier reminder.
    static std::vector<Scheduled> Update() {
        // Written straight into the list, not through Schedule, so planting it adds no call to the
        // record.
        Plugin().scheduled = {kEarlier};
        LocalPushManager::UpdateLocalPush();
        return Plugin().scheduled;
    }
    tarvik_test::TestRuntime rt;
};

// The reminders with their texts as the player reads them.
Scheduled Outing(int seconds) {
    return {seconds, "Verodが営業から戻りました", "営業完了"};
}
Scheduled Stamina(int seconds) {
    return {seconds, "スタミナが全回復しました", "スタミナ最大"};
}

TEST_F(LocalPush, TheOutingReminderNeedsAWholeSecondAheadAndAnOuting) {
    struct Case {
        const char* name;
        int placeId;
        double endInSeconds;  // the outing's end from the server's now
        std::vector<Scheduled> expected;
    };
    const Case cases[] = {
        {"ending now", 2, 0, {}},
        {"0.9 s ahead", 2, 0.9, {}},
        {"1 s ahead", 2, 1, {Outing(1)}},
        {"1.9 s ahead: whole seconds", 2, 1.9, {Outing(1)}},
        {"an hour ahead", 3, 3600, {Outing(3600)}},
        {"in the past", 2, -30, {}},
        {"no outing under way, a stale end ahead", 0, 3600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings(true, true);
        // The end stays on whole seconds; the server's clock moves instead.
        Account(c.placeId, kNow.ToString());
        // Moving the clock back by the wanted distance puts the fixed end ahead of it: 1.9 sets
        // the clock 1.9 s before kNow and the delay becomes 1. A distance of -30 puts the clock 30
        // s past the end.
        Vornex::ServerTime::Initialize(kNow.AddSeconds(-c.endInSeconds));
        // Stamina is set full again at the moved time, so only the outing can appear in the
        // result.
        StaminaManager::Initialize(50, 50, 60, kNow.AddSeconds(-c.endInSeconds));
        EXPECT_EQ(Update(), c.expected);
    }
}

TEST_F(LocalPush, TheStaminaReminderNeedsStaminaToRegain) {
    Settings(true, true);
    // No outing, so whatever gets scheduled here comes from stamina alone.
    Account(0, "");
    EXPECT_EQ(Update(), std::vector<Scheduled>{});  // full: the earlier one is cancelled too
    StaminaManager::Initialize(40, 50, 60, kNow);
    // Ten points are missing at 60 seconds each: (50 - 40) * 60 = 600.
    EXPECT_EQ(Update(), std::vector<Scheduled>{Stamina(600)});
    // Over the cap counts as full.
    StaminaManager::Initialize(55, 50, 60, kNow);
    EXPECT_EQ(Update(), std::vector<Scheduled>{});
}

TEST_F(LocalPush, EachSwitchGatesItsOwnReminder) {
    struct Case {
        bool stamina, sales;
        std::vector<Scheduled> expected;
    };
    // The vectors are compared in order, so with both switches on the stamina reminder must be
    // scheduled before the outing's.
    const Case cases[] = {
        {true, true, {Stamina(600), Outing(120)}},
        {true, false, {Stamina(600)}},
        {false, true, {Outing(120)}},
        {false, false, {}},
    };
    StaminaManager::Initialize(40, 50, 60, kNow);
    Account(2, kNow.AddSeconds(120).ToString());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stamina) + std::to_string(c.sales));
        Settings(c.stamina, c.sales);
        // Drops the calls of the previous case, so the count of one CancelAll below belongs to
        // this update.
        Plugin().Clear();
        EXPECT_EQ(Update(), c.expected);
        EXPECT_EQ(Plugin().CallsOf("CancelAll").size(), 1u);  // always cancels first
        EXPECT_EQ(Plugin().Calls().front().method, "CancelAll");
    }
}

TEST_F(LocalPush, WithoutTheSettingsOrTheAccountRowNothingChanges) {
    StaminaManager::Initialize(40, 50, 60, kNow);
    Account(2, kNow.AddSeconds(120).ToString());
    LocalUserSettingReository::DeleteAll();  // the first start, before the title made it
    // Without settings the update leaves before cancelling, so the earlier reminder survives. That
    // differs from both switches being off, where it is cancelled.
    EXPECT_EQ(Update(), std::vector<Scheduled>{kEarlier});
    Settings(true, true);
    UserBasicInfoRepository::DeleteAll();
    EXPECT_EQ(Update(), std::vector<Scheduled>{kEarlier});
    // The record is not cleared between the two updates, so this covers both missing rows.
    EXPECT_TRUE(Plugin().CallsOf("CancelAll").empty());
}

TEST_F(LocalPush, OddOutingEndsScheduleNothingOrTheLongestDelay) {
    // Stamina is switched off, leaving the outing as the only possible reminder.
    Settings(false, true);
    struct Case {
        const char* name;
        std::string end;
        std::vector<Scheduled> expected;
    };
    // From 2024 to the year 9999 is roughly 250 billion seconds, far above the int limit of
    // 2147483647, so the delay is held at that limit. The unusable ends still cancel the earlier
    // reminder.
    const Case cases[] = {
        {"no date at all", "", {}},
        {"not a date", "soon", {}},
        {"the first day of the calendar", "0001/01/01 00:00:00", {}},
        // Beyond what a delay in seconds holds: the longest one, never a wrapped negative.
        {"centuries ahead", "9999/12/31 23:59:59", {Outing(std::numeric_limits<int>::max())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Account(2, c.end);
        EXPECT_EQ(Update(), c.expected);
    }
    // A server clock not set yet knows no end.
    Vornex::ServerTime::Reset();
    Account(2, kNow.AddSeconds(120).ToString());
    // The stored end is a good date, but without a server time there is nothing to measure it
    // from. The earlier reminder is cancelled all the same.
    EXPECT_EQ(Update(), std::vector<Scheduled>{});
}

// Every call throws. The overrides are private, which does not matter because callers reach them
// through the base class.
class ThrowingNotifications : public engine::LocalNotificationSdk {
    void Initialize() override { throw std::runtime_error("no plugin"); }
    bool IsPermitted() override { throw std::runtime_error("no plugin"); }
    void OpenAppSetting() override { throw std::runtime_error("no plugin"); }
    void Schedule(int, const std::string&, const std::string&) override {
        throw std::runtime_error("no plugin");
    }
    void CancelAll() override { throw std::runtime_error("no plugin"); }
};

TEST_F(LocalPush, PermissionAndAFailingPluginReachNoCaller) {
    Plugin().permitted = false;
    EXPECT_FALSE(LocalPushManager::IsLocalPushPermitted());
    Plugin().permitted = true;
    EXPECT_TRUE(LocalPushManager::IsLocalPushPermitted());
    LocalPushManager::OpenAppSetting();
    EXPECT_EQ(Plugin().CallsOf("OpenAppSetting").size(), 1u);

    // Replaces the recorder and hands over ownership, so Plugin() can no longer be used in this
    // test.
    engine::Sdk::SetLocalNotification(std::make_unique<ThrowingNotifications>());
    // Both reminders are made due, so the update has every reason to call the failing plugin.
    Settings(true, true);
    StaminaManager::Initialize(40, 50, 60, kNow);
    Account(2, kNow.AddSeconds(120).ToString());
    EXPECT_NO_THROW({
        LocalPushManager::Initialize();
        LocalPushManager::UpdateLocalPush();
        LocalPushManager::OpenAppSetting();
    });
    // A permission question that fails is answered with no.
    EXPECT_FALSE(LocalPushManager::IsLocalPushPermitted());
}

}  // namespace
}  // namespace bridges_test
