/*
 * Tests two things driven from outside the view: a skeleton preview that plays the next animation
 * at each button click, and the tap ripple's switching of UI input when the application pauses.
 * The preview waits for clicks on its button and steps the player, which keeps the index of the
 * next animation. The pause tests go through the static Application and LevelManager, so the
 * paused state has to be undone after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "game/shell/ui/skeleton/SkeletonGraphicAnimationPlayer.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"
#include "game/shell/ui/views/TapEffectController.h"
#include "tests/framework/screens/ScreenFixture.h"
#include "tests/game/shell/ShellUiFixture.h"

using namespace Tarvik;
using engine::Node;
using Strings = std::vector<std::string>;

namespace {

// Gives an empty text both when there is no state yet and when the track is empty, so tests can
// compare without null checks.
std::string Track0(engine::AnimationState* state) {
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->Animation().name : std::string();
}

// A skeleton preview: a graphic with its player, stepped by a button on the canvas.
class SkeletonPreview : public shell_test::ShellUiFixture {
protected:
    SkeletonPreview() {
        Node* chara = Node::Create("Chara", canvas);
        graphic = chara->AddComponent<engine::SkeletonGraphic>();
        player = chara->AddComponent<SkeletonGraphicPlayer>();
        player->Initialize(engine::SkeletonData::LoadFromFile(std::string(TARVIK_TEST_ASSETS) +
                                                              "/soldier_skeleton.json"));
        button = AddButton("Next");
        preview = Node::Create("Preview")->AddComponent<SkeletonGraphicAnimationPlayer>();
        // Button and player are set before the step below, in which the component starts and
        // begins to wait for clicks.
        preview->button = button;
        preview->skeletonGraphicPlayer = player;
        rt.Step();
    }
    // Taps the button and returns what track 0 plays afterwards, with its loop flag.
    std::string Click() {
        // Looped animations come back as the bare name and others with " (once)", so a test that
        // expects "wait" also demands the loop flag.
        Tap(button);
        Play();
        auto entry = graphic->State() ? graphic->State()->GetCurrent(0) : nullptr;
        if (!entry) return "";
        return entry->Animation().name + (entry->Loop() ? "" : " (once)");
    }

    engine::SkeletonGraphic* graphic = nullptr;
    SkeletonGraphicPlayer* player = nullptr;
    engine::Button* button = nullptr;
    SkeletonGraphicAnimationPlayer* preview = nullptr;
};

TEST_F(SkeletonPreview, EachClickPlaysTheNextAnimationLoopedAndWraps) {
    EXPECT_EQ(Track0(graphic->State()), "");  // nothing plays before the first click
    Strings played;
    // Five clicks over three animations: the fourth wraps round to "wait".
    for (int i = 0; i < 5; ++i) played.push_back(Click());
    EXPECT_EQ(played, (Strings{"wait", "move", "attack", "wait", "move"}));
}

TEST_F(SkeletonPreview, FramesWithoutClicksChangeNothingAndTheLoopEndsWithTheComponent) {
    EXPECT_EQ(Click(), "wait");
    Frames(30);
    EXPECT_EQ(Track0(graphic->State()), "wait");
    // The index already names the next animation: 0 was played, 1 follows.
    EXPECT_EQ(player->AnimationIndex(), 1);

    engine::Destroy(preview);
    rt.Step();
    // The click still reads "wait" because that animation goes on looping on the track. A live
    // loop would have moved to "move" and the index to 2.
    EXPECT_EQ(Click(), "wait");  // no one steps the player any more
    EXPECT_EQ(player->AnimationIndex(), 1);
}

TEST_F(SkeletonPreview, AnInitializeBetweenClicksRestartsAtTheFirstAnimation) {
    EXPECT_EQ(Click(), "wait");
    EXPECT_EQ(Click(), "move");
    // The same data is passed again, yet the position starts over; without the reset the third
    // click would give "attack".
    player->Initialize(player->SkeletonData());
    EXPECT_EQ(Click(), "wait");
}

TEST_F(SkeletonPreview, APlayerWithoutDataIgnoresClicks) {
    Node* empty = Node::Create("Empty", canvas);
    auto* bare = empty->AddComponent<engine::SkeletonGraphic>();
    // Replaces the player while the loop is already waiting, so the loop must look the field up at
    // the click and not keep the one it started with.
    preview->skeletonGraphicPlayer = empty->AddComponent<SkeletonGraphicPlayer>();
    Tap(button);
    Play();
    EXPECT_EQ(Track0(bare->State()), "");
    EXPECT_EQ(Track0(graphic->State()), "");
    // The loop goes on waiting: the next player with data is stepped.
    preview->skeletonGraphicPlayer = player;
    EXPECT_EQ(Click(), "wait");
}

// The tap ripple switches the stack's UI input off while the app is paused.
class TapEffectPause : public screens_test::ScreenFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, as the nodes below are made in the environment it
        // prepares.
        ScreenFixture::SetUp();
        Node* host = Node::Create("TapEffect");
        tap = host->AddComponent<TapEffectController>();
        tap->tapEffectCamera = Node::Create("TapCamera")->AddComponent<engine::Camera>();
        tap->tapEffectTemplate = Node::Create("Ripple");
        rt.Step();
    }
    void TearDown() override {
        // The paused flag is static and would carry over into later tests. It is cleared before
        // the base fixture takes its environment down.
        engine::Application::SetPaused(false);
        ScreenFixture::TearDown();
    }
    TapEffectController* tap = nullptr;
};

TEST_F(TapEffectPause, PauseSwitchesInputOffAndResumeOnAgain) {
    Start();
    ASSERT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
    engine::Application::SetPaused(true);
    // Read without a step: input goes off within SetPaused itself, and the frame after it must not
    // bring it back.
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
    rt.Step();
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
    engine::Application::SetPaused(false);
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
}

TEST_F(TapEffectPause, ResumeSwitchesInputOnEvenWhenItWasOffBeforeThePause) {
    Start();
    // The earlier state is not remembered. Code that switched input off before a pause finds it on
    // after the resume.
    Vornex::LevelManager::SetActiveEventSystem(false);
    engine::Application::SetPaused(true);
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
    engine::Application::SetPaused(false);
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
}

TEST_F(TapEffectPause, WithoutAScreenStackPauseDoesNothing) {
    tarvik_test::LogCapture logs;
    // Start() is not called here, so there is no screen stack to switch. Pausing must neither log
    // an error nor bring a LevelManager into being.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    rt.Step();
    EXPECT_TRUE(logs.Errors().empty());
    EXPECT_EQ(Vornex::LevelManager::ExistingInstance(), nullptr);
}

}  // namespace
