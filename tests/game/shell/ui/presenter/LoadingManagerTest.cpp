/*
 * Tests the static show and hide calls of the loading indicator frame by frame, on a tiny layout
 * the fixture writes under the runtime's data path. Hide only starts a countdown: the indicator
 * stays visible for ten steps and goes off on the eleventh, and a Show in between cancels it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "tests/support/TestRuntime.h"

using Tarvik::LoadingManager;

namespace {

class LoadingIndicator : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is changed through static calls, so the old value is kept for TearDown to put
        // back; later tests would otherwise look in this folder.
        previous = engine::Resources::Root();
        auto root = rt.DataPath() / "res";
        std::filesystem::create_directories(root / "AssetBundle" / "Loading");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the root points at it.
        std::ofstream(root / "AssetBundle" / "Loading" / "Loading.json")
            << R"({"name": "Loading", "children": [{"name": "Indicator"}]})";
        engine::Resources::SetRoot(root.string());
    }
    void TearDown() override { engine::Resources::SetRoot(previous); }
    bool Visible() { return LoadingManager::LoadingObject()->ActiveSelf(); }

    tarvik_test::TestRuntime rt;
    std::string previous;
};

TEST_F(LoadingIndicator, HidesOnTheEleventhFrameAfterHide) {
    LoadingManager::Show();
    EXPECT_TRUE(Visible());
    LoadingManager::Hide();
    for (int i = 1; i <= 10; ++i) {
        rt.Step();
        EXPECT_TRUE(Visible()) << "frame " << i;
    }
    rt.Step();
    EXPECT_FALSE(Visible());
}

TEST_F(LoadingIndicator, AShowDuringTheCountdownKeepsItOn) {
    LoadingManager::Show();
    LoadingManager::Hide();
    rt.StepFrames(5);
    LoadingManager::Show();
    // Five of the eleven steps had passed, so an uncancelled countdown would run out six steps
    // into these twenty.
    rt.StepFrames(20);
    EXPECT_TRUE(Visible());
    LoadingManager::Hide();
    rt.StepFrames(10);
    EXPECT_TRUE(Visible());
    rt.Step();
    EXPECT_FALSE(Visible());
}

TEST_F(LoadingIndicator, TwoHidesAndAHideWithoutShow) {
    engine::Node* node = LoadingManager::LoadingObject();
    EXPECT_FALSE(node->ActiveSelf());  // created switched off
    LoadingManager::Hide();
    rt.StepFrames(12);
    EXPECT_FALSE(Visible());

    LoadingManager::Show();
    LoadingManager::Hide();
    LoadingManager::Hide();
    // Ten more steps still show it, so the second Hide does not shorten the wait.
    rt.StepFrames(10);
    EXPECT_TRUE(Visible());
    rt.Step();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(LoadingManager::LoadingObject(), node);  // reused
}

TEST_F(LoadingIndicator, MissingTemplateDoesNothing) {
    engine::Resources::SetRoot((rt.DataPath() / "empty").string());
    EXPECT_EQ(LoadingManager::LoadingObject(), nullptr);
    LoadingManager::Show();
    LoadingManager::Hide();
    rt.StepFrames(12);
}

// The flag belongs to the runtime: one left showing (a test ending mid-call) is not seen by
// the next.
TEST_F(LoadingIndicator, ANewRuntimeStartsWithTheIndicatorNotAskedFor) {
    LoadingManager::Show();
    EXPECT_TRUE(LoadingManager::IsShow());
    {
        tarvik_test::TestRuntime next;
        EXPECT_FALSE(LoadingManager::IsShow());
    }
}

}  // namespace
