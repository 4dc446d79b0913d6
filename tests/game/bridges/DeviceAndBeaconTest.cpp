// The Android queries over the platform bridge, and the beacon receiver's recording rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/json/Json.h"
#include "engine/runtime/Application.h"
#include "engine/sdk/Sdk.h"
#include "framework/data/PathManager.h"
#include "game/bridges/AndroidJavaUtility.h"
#include "game/bridges/TarvikBeaconManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterBeaconRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "tests/support/TestRuntime.h"

namespace bridges_test {
namespace {

using namespace Tarvik;

// Drives the Android queries and the beacon manager against the recording SDKs, which give the
// answers a test sets and log the calls made to them. The device tests set an answer on the SDK,
// ask the utility and compare. The beacon tests start monitoring first, because that registers the
// callbacks through which notifications and permission answers arrive, then read the outcome from
// the local receive rows. The beacon fixture builds on the device one, so its rows are inserted
// after the SDKs are reset and the paths initialised.
class DeviceBridge : public ::testing::Test {
protected:
    DeviceBridge() {
        engine::Sdk::ResetToRecording();
        Vornex::PathManager::Initialize();
    }
    // Looks the SDK up on every call, so a test that resets the SDKs midway does not hold on to an
    // old one. The reference cast throws if another kind of SDK is in place.
    static engine::RecordingDeviceSdk& Device() {
        return dynamic_cast<engine::RecordingDeviceSdk&>(engine::Sdk::Device());
    }
    tarvik_test::TestRuntime rt;
};

TEST_F(DeviceBridge, ThePackageCheckMatchesExactlyAndClosesItsFrame) {
    // Index 0 holds an empty name, so asking for "" proves that an empty entry does not count as
    // installed. Index 1 is the failing read, and the names at 2 and 3 must still be found: a
    // failure skips one entry and does not end the search.
    Device().installedPackages = {"", "com.maker.other.lite", "app.stand.in", "com.maker.other"};
    Device().failingPackageIndexes = {1};
    struct Case {
        const char* name;
        bool installed;
    };
    for (Case c :
         {Case{"app.stand.in", true}, Case{"com.maker.other", true}, Case{"com.maker.Other", false},
          Case{"com.maker", false}, Case{"com.maker.other.lite", false},  // its read fails: skipped
          Case{"", false}, Case{"com.nobody", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AndroidJavaUtility::CheckInstalledPackage(c.name), c.installed);
        // Checked after each case, because a match, a failed read and a search without a match
        // must all leave no local frame open.
        EXPECT_EQ(Device().openLocalFrames, 0);
    }
    EXPECT_GT(Device().attachedThreads, 0);
    EXPECT_EQ(AndroidJavaUtility::GetPackageName(1), "");
    EXPECT_EQ(AndroidJavaUtility::GetPackageName(3), "com.maker.other");
    // Both a failed read and an index past the four entries give an empty name.
    EXPECT_EQ(AndroidJavaUtility::GetPackageName(40), "");
}

TEST_F(DeviceBridge, PermissionApiLevelAndActivity) {
    Device().grantedPermissions = {"android.permission.ACCESS_FINE_LOCATION"};
    EXPECT_TRUE(AndroidJavaUtility::HasPermission("android.permission.ACCESS_FINE_LOCATION"));
    EXPECT_FALSE(AndroidJavaUtility::HasPermission("android.permission.CAMERA"));
    Device().apiLevel = 23;
    EXPECT_EQ(AndroidJavaUtility::GetApiLevel(), 23);
    EXPECT_EQ(AndroidJavaUtility::GetCurrentActivty(), Device().currentActivity);
}

// The result is blocks times block size divided by 1,048,576, rounded down: 255 * 4096 = 1,044,480
// gives 0, one block more gives 1. With 2^62 blocks of 2^16 bytes the product is 2^78, so it
// cannot be formed in 64 bits before dividing, yet the answer 2^58 fits.
TEST_F(DeviceBridge, FreeStorageIsWholeMebibytesIn64Bits) {
    struct Case {
        const char* name;
        std::int64_t blocks, blockSize, mebibytes;
    };
    const Case cases[] = {
        {"a little under one", 255, 4096, 0},
        {"exactly one", 256, 4096, 1},
        {"3 GiB: past what 32 bits of bytes hold", 786'432, 4096, 3072},
        {"5 TiB in odd blocks", 5LL * 1024 * 1024 * 1024 * 1024 / 512, 512, 5LL * 1024 * 1024},
        {"blocks whose byte count passes 64 bits", 1LL << 62, 1 << 16, (1LL << 62) / 16},
        {"nothing free", 0, 4096, 0},
        {"a nonsense answer", -5, 4096, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device().fileSystemStats = engine::FileSystemStats{c.blocks, c.blockSize};
        EXPECT_EQ(AndroidJavaUtility::AvailableStorageBytes(), c.mebibytes);
    }
    EXPECT_EQ(Device().CallsOf("StatFs").back().args,
              std::vector<std::string>{engine::Application::TemporaryCachePath()});
    // The real file system answers something, and a folder it cannot read answers 0.
    Device().fileSystemStats.reset();
    // The folder must exist before the real file system can be asked about it.
    std::filesystem::create_directories(engine::Application::TemporaryCachePath());
    EXPECT_GT(AndroidJavaUtility::AvailableStorageBytes(), 0);
    engine::Application::SetTemporaryCachePath("/no/such/folder/anywhere");
    EXPECT_EQ(AndroidJavaUtility::AvailableStorageBytes(), 0);
}

// Beacons 7 and 8 are known and unrewarded, so they may be recorded; 9 is known but already has
// its reward row.
class BeaconReceiver : public DeviceBridge {
protected:
    BeaconReceiver() {
        MasterBeaconRepository::Insert(engine::JsonDict{{"id", 7}});
        MasterBeaconRepository::Insert(engine::JsonDict{{"id", 8}});
        MasterBeaconRepository::Insert(engine::JsonDict{{"id", 9}});
        UserReceiveBeaconRewardRepository::Insert(engine::JsonDict{{"id", 1}, {"beaconId", 9}});
        manager = TarvikBeaconManager::Instance();
    }
    static engine::RecordingBeaconSdk& Sdk() {
        return dynamic_cast<engine::RecordingBeaconSdk&>(engine::Sdk::Beacon());
    }
    // Pairs of row id and beacon id in the order the repository gives them, so comparisons cover
    // both the ids and the order.
    static std::vector<std::pair<std::int64_t, std::int32_t>> Recorded() {
        std::vector<std::pair<std::int64_t, std::int32_t>> out;
        for (auto& row : LocalUserBeaconReceiveRepository::FindAll())
            out.emplace_back(row->Id(), row->MasterBeaconId());
        return out;
    }
    TarvikBeaconManager* manager = nullptr;
};

TEST_F(BeaconReceiver, StartingRegistersTheCallbacksAndAsksFromApiLevel23) {
    for (int level : {22, 23}) {
        SCOPED_TRACE(level);
        // Clears the call log and the start count for each level, so the checks after the loop see
        // only the level 23 run.
        engine::Sdk::ResetToRecording();
        Device().apiLevel = level;
        manager->StartMonitoring();
        std::vector<std::string> methods;
        for (auto& call : Sdk().Calls()) methods.push_back(call.method);
        std::vector<std::string> expected = {"SetPermissionResultCallback",
                                             "SetWillReceiveNotificationCallback",
                                             "SetWillShowNotificationMessageCallback"};
        if (level > 22) expected.push_back("SetPermissionActivity");
        expected.push_back("StartMonitoring");
        EXPECT_EQ(methods, expected);
    }
    EXPECT_EQ(Sdk().CallsOf("SetPermissionActivity").at(0).args,
              std::vector<std::string>{Device().currentActivity});
    // A refused scan permission starts nothing; a granted one starts monitoring again.
    Sdk().AnswerPermission(false);
    EXPECT_EQ(Sdk().monitoringStarts, 1);
    Sdk().AnswerPermission(true);
    EXPECT_EQ(Sdk().monitoringStarts, 2);
}

// The cases share one set of rows and must run in this order: each expected list is all that is
// recorded so far. 4294967303 is 2^32 + 7, so an id cut to 32 bits would pass for the known beacon
// 7.
TEST_F(BeaconReceiver, AMetBeaconIsRecordedOnceWhenKnownAndNotRewarded) {
    manager->StartMonitoring();
    struct Case {
        const char* name;
        std::map<std::string, std::string> data;
        std::vector<std::pair<std::int64_t, std::int32_t>> recorded;  // (row id, beacon)
    };
    const Case cases[] = {
        {"no master row", {{"title", "404"}}, {}},
        {"reward already received", {{"title", "9"}}, {}},
        {"not a number", {{"title", "seven"}}, {}},
        {"no title", {{"message", "7"}}, {}},
        {"an empty map", {}, {}},
        {"a zero id", {{"title", "0"}}, {}},
        {"beyond 32 bits", {{"title", "4294967303"}}, {}},
        {"a new beacon, with more entries",
         {{"title", "7"}, {"body", "x"}, {"url", "y"}},
         {{1, 7}}},
        {"the same beacon again", {{"title", "7"}}, {{1, 7}}},
        {"the next new one takes the next id", {{"title", "8"}}, {{1, 7}, {2, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is false whether or not a beacon is recorded, so only the rows tell the cases
        // apart.
        EXPECT_FALSE(Sdk().DeliverNotification(c.data));
        EXPECT_EQ(Recorded(), c.recorded);
    }
    // A malformed text records nothing and reaches no caller.
    EXPECT_FALSE(Sdk().DeliverText("{\"title\": "));
    EXPECT_EQ(Recorded().size(), 2u);
    // The rows are on disk: a fresh load finds both.
    LocalUserBeaconReceiveRepository::DeleteAll();
    LocalUserBeaconReceiveRepository::LoadSync(true);
    EXPECT_EQ(Recorded(), (std::vector<std::pair<std::int64_t, std::int32_t>>{{1, 7}, {2, 8}}));
}

TEST_F(BeaconReceiver, ACallbackAfterTheReceiverIsGoneDoesNothing) {
    manager->StartMonitoring();
    // Destroys the manager at once while the SDK still holds its callbacks; the manager pointer
    // must not be used after this. The one start counted below is from before.
    engine::DestroyImmediate(manager->GetNode());
    EXPECT_FALSE(Sdk().DeliverNotification({{"title", "7"}}));
    Sdk().AnswerPermission(true);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(Sdk().monitoringStarts, 1);
}

}  // namespace
}  // namespace bridges_test
