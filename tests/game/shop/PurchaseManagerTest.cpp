/*
 * Runs PurchaseManager::Initialize(true) and watches the loading indicator, the input event system
 * and the alert dialogs around it. A closure given to SetStoreSetUp takes the place of the store's
 * set-up, so a case can look at the state from inside that step or count that it was not reached.
 * The age group row and the network state are arranged before the call, and frames are then
 * stepped by hand to see what changes later.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/json/Json.h"
#include "engine/net/NetworkReachability.h"
#include "framework/data/CacheManager.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/LevelManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/shop/PurchaseManager.h"
#include "tests/framework/screens/DialogFixture.h"

using namespace Tarvik;

namespace {

class PurchaseEntry : public ::testing::Test, public tarvik_test::DialogFixture {
protected:
    PurchaseEntry() { Vornex::CacheManager::ClearCache(); }
    ~PurchaseEntry() override { Vornex::CacheManager::ClearCache(); }

    static void GiveAgeGroup() {
        UserBasicInfoRepository::Insert(*engine::Json::Parse(R"({"id":1,"ageGroup":2})").AsDict());
    }
    static bool IndicatorOn() { return LoadingManager::LoadingObject()->ActiveSelf(); }
    static std::size_t DialogCount() {
        return Vornex::AlertDialogManager::Instance()->Alerts().size();
    }
};

TEST_F(PurchaseEntry, TheIndicatorIsOnWhileTheStoreSetUpRuns) {
    GiveAgeGroup();
    // Empty means the set-up never ran, which a plain bool could not tell from a false reading.
    std::optional<bool> shownDuringSetUp, inputDuringSetUp;
    PurchaseManager::SetStoreSetUp([&] {
        shownDuringSetUp = LoadingManager::IsShow() && IndicatorOn();
        inputDuringSetUp = Vornex::LevelManager::GetActiveEventSystem();
    });
    PurchaseManager::Initialize(true);
    // No frame is stepped before this check, so the set-up has to run inside Initialize itself.
    ASSERT_TRUE(shownDuringSetUp.has_value());
    EXPECT_TRUE(*shownDuringSetUp);
    EXPECT_FALSE(*inputDuringSetUp);
    rt.StepFrames(30);
    EXPECT_TRUE(IndicatorOn()) << "the set-up ends it, not the entry";
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
}

// Each way out before the store: the indicator goes off after its quiet frames and input is
// given back, with the path's own pop-up.
struct EarlyExit {
    const char* name;
    bool ageGroup;
    bool online;
    bool storeSetUp;
    bool connectionDialog;
};

TEST_F(PurchaseEntry, EveryEarlyExitHidesTheIndicatorAndGivesInputBack) {
    const EarlyExit cases[] = {
        {"no age group", false, true, true, false},
        {"offline", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the row given to one must not reach the next.
        Vornex::CacheManager::ClearCache();
        if (c.ageGroup) GiveAgeGroup();
        engine::Network::SetInternetReachability(
            c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                     : engine::NetworkReachability::NotReachable);
        int setUps = 0;
        PurchaseManager::SetStoreSetUp(c.storeSetUp ? std::function<void()>([&] { ++setUps; })
                                                    : std::function<void()>());
        auto dialogsBefore = DialogCount();

        PurchaseManager::Initialize(true);
        EXPECT_FALSE(LoadingManager::IsShow());
        EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
        EXPECT_TRUE(IndicatorOn()) << "still on during the quiet frames";
        // One frame past the delay, so the hide has taken place whichever side of the last frame
        // it falls on.
        rt.StepFrames(LoadingManager::kHideDelayFrames + 1);
        EXPECT_FALSE(IndicatorOn());
        EXPECT_EQ(setUps, 0);
        rt.Step();
        // Counted against the start of the case, because a pop-up from an earlier case may still
        // be in the list.
        EXPECT_EQ(DialogCount() > dialogsBefore, c.connectionDialog);
    }
}

}  // namespace
