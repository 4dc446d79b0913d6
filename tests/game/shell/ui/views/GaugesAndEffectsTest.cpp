/*
 * Drives small view components frame by frame: gauge, tap ripple, growth effects, parallax
 * background, sibling order and debug line. Tests build the nodes by hand, fill the component's
 * public fields, and then step the runtime so that the component starts with its references in
 * place. Gauge tests also record sound calls with their frame numbers, which shows when a sound
 * starts and stops relative to the rise. Effects are taken in turn through an index that names the
 * next instance to use.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/shell/ui/views/BgScrollController.h"
#include "game/shell/ui/views/DebugLineController.h"
#include "game/shell/ui/views/GageController.h"
#include "game/shell/ui/views/GrowthEffectController.h"
#include "game/shell/ui/views/SiblingController.h"
#include "game/shell/ui/views/TapEffectController.h"
#include "game/sound/SoundManager.h"
#include "tests/game/sound/SoundTestRows.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;
using engine::Node;

namespace {

// What the sound manager was asked to play and stop, with the frame of each call.
class RecordingSound {
public:
    // The frame number lets a test tell two calls in one frame from calls spread over several.
    struct Call {
        std::string what;
        std::int64_t frame;
    };
    explicit RecordingSound(tarvik_test::TestRuntime& rt) {
        // Clips of 5 s outlast the short rises tested here, so silence afterwards comes from a
        // stop and not from a clip that ran out.
        manager = tarvik_test::UseSoundRows({"se_sales_005", "se_ok_001"}, 5.0f);
        played = manager->OnPlayAsObservable().Subscribe([this, &rt](const std::string& clip) {
            calls.push_back({"Play " + clip, rt.Frame()});
        });
        stopped = manager->OnStopAllSEAsObservable().Subscribe([this, &rt](engine::rx::Unit) {
            calls.push_back({"StopAllSE", rt.Frame()});
        });
    }
    ~RecordingSound() {
        // Both callbacks hold this and the runtime by reference, so they have to be cut off before
        // the recorder goes away.
        played.Dispose();
        stopped.Dispose();
    }
    SoundManager* manager = nullptr;
    std::vector<Call> calls;

private:
    engine::rx::Disposable played;
    engine::rx::Disposable stopped;
};

// Lends the tests a component to start the gauge's task on, and hands back the handle that tells
// whether it is still running.
class StepRunner : public engine::Component {
    ENGINE_COMPONENT(StepRunner)
public:
    engine::TaskHandle Run(engine::Task task) { return StartCoroutine(std::move(task)); }
};

class GageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node* n = Node::Create("Gage");
        gage = n->AddComponent<GageController>();
        gage->MainGage = Node::Create("Main", n)->AddComponent<engine::Image>();
        gage->SubGage = Node::Create("Sub", n)->AddComponent<engine::Image>();
        runner = n->AddComponent<StepRunner>();
    }
    tarvik_test::TestRuntime rt;
    // Declared after rt because it keeps a reference to it: members are destroyed in reverse
    // order, so the subscriptions end while the runtime still exists.
    RecordingSound sound{rt};
    GageController* gage = nullptr;
    StepRunner* runner = nullptr;
};

TEST_F(GageTest, StepUpRisesOneHundredthPerFrameWithTheSoundAroundIt) {
    gage->SetMainGageValue(0.3f);
    const std::int64_t start = rt.Frame();
    // Run carries the task to its first wait, so the sound and the first step to 0.31 happen
    // before any frame is stepped.
    auto task = runner->Run(gage->PlayGageAnimation(0.5f));
    ASSERT_EQ(sound.calls.size(), 1u);
    EXPECT_EQ(sound.calls[0].what, "Play se_sales_005");
    EXPECT_EQ(sound.calls[0].frame, start);

    std::vector<float> values{gage->MainGage->FillAmount()};
    while (task.IsRunning()) {
        // Keeps a task that never ends from hanging the test; about 20 steps are expected.
        ASSERT_LT(values.size(), 60u);
        rt.Step();
        values.push_back(gage->MainGage->FillAmount());
        // No other sound call while the gauge rises.
        if (task.IsRunning()) {
            EXPECT_EQ(sound.calls.size(), 1u);
        }
    }
    // First step at once, one per frame after it, each of 0.01.
    EXPECT_NEAR(values[0], 0.31f, 1e-4);
    // The last difference is left out, because the frame in which the task ends need not add a
    // step.
    for (std::size_t i = 1; i + 1 < values.size(); ++i)
        EXPECT_NEAR(values[i] - values[i - 1], 0.01f, 1e-4) << i;
    // From 0.3 to 0.5 takes 20 steps of 0.01, and one more to get past the end. Float rounding can
    // shift that count slightly, hence a range. The rise ends above 0.5 but by no more than about
    // one step, at most 0.511.
    EXPECT_GE(values.size(), 20u);
    EXPECT_LE(values.size(), 22u);
    const float last = values.back();
    EXPECT_GT(last, 0.5f);
    EXPECT_LE(last, 0.511f);
    ASSERT_EQ(sound.calls.size(), 2u);
    EXPECT_EQ(sound.calls[1].what, "StopAllSE");
    EXPECT_FALSE(sound.manager->IsPlayingSE());
}

TEST_F(GageTest, TheEndOfTheStepUpStopsOtherEffectSoundsToo) {
    gage->SetMainGageValue(0.45f);
    sound.manager->Play("se_ok_001");  // a 5 s effect of someone else
    // The fill goes from 0.45 to 0.46 here and to 0.47 in the next frame, so the task is still
    // under way when the other effect is checked.
    auto task = runner->Run(gage->PlayGageAnimation(0.5f));
    rt.Step();
    ASSERT_TRUE(task.IsRunning());
    EXPECT_TRUE(sound.manager->IsPlayingSE());
    rt.RunUntil([&] { return !task.IsRunning(); }, 30);
    EXPECT_FALSE(sound.manager->IsPlayingSE());
    // Call 0 is the foreign effect. The gauge ends with StopAllSE and not with a stop of its own
    // clip, so whatever effect plays at that moment is cut too.
    ASSERT_EQ(sound.calls.size(), 3u);
    EXPECT_EQ(sound.calls[1].what, "Play se_sales_005");
    EXPECT_EQ(sound.calls[2].what, "StopAllSE");
}

TEST_F(GageTest, FillAlreadyPastTheEndStartsAndStopsTheSoundInOneFrame) {
    gage->SetMainGageValue(0.8f);
    // With 0.8 already beyond 0.5 the task finishes inside Run without waiting a frame. The gauge
    // is not lowered to the target, yet the pair of sound calls is still made.
    auto task = runner->Run(gage->PlayGageAnimation(0.5f));
    EXPECT_FALSE(task.IsRunning());
    ASSERT_EQ(sound.calls.size(), 2u);
    EXPECT_EQ(sound.calls[0].frame, sound.calls[1].frame);
    EXPECT_FLOAT_EQ(gage->MainGage->FillAmount(), 0.8f);
}

TEST_F(GageTest, UpToFullStopsAtOne) {
    gage->SetMainGageValue(0.95f);
    auto task = runner->Run(gage->PlayGageAnimation(1));
    rt.RunUntil([&] { return !task.IsRunning(); }, 30);
    // Steps of 0.01 from 0.95 may miss 1 by rounding; the fill must still read 1 and not run over
    // it.
    EXPECT_FLOAT_EQ(gage->MainGage->FillAmount(), 1);
}

TEST_F(GageTest, ValuesAreClamped) {
    gage->SetMainGageValue(1.4f);
    gage->SetSubGageValue(-1);
    EXPECT_EQ(gage->MainGage->FillAmount(), 1);
    EXPECT_EQ(gage->SubGage->FillAmount(), 0);
    // A missing image is reported by an exception and not ignored, unlike the missing layer of the
    // background below.
    gage->SubGage = nullptr;
    EXPECT_THROW(gage->SetSubGageValue(0.5f), std::logic_error);
}

class TapEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node* camNode = Node::Create("TapCamera");
        camera = camNode->AddComponent<engine::Camera>();
        Node* templ = Node::Create("TapEffectTemplate");
        Node* host = Node::Create("TapEffect");
        tap = host->AddComponent<TapEffectController>();
        // Camera and template are set before the first step, as the component can build its
        // instances only from a template it already has.
        tap->tapEffectCamera = camera;
        tap->tapEffectTemplate = templ;
        rt.Step();
        templ->SetActive(false);
    }
    tarvik_test::TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    engine::Camera* camera = nullptr;
    TapEffectController* tap = nullptr;
};

TEST_F(TapEffectTest, ThreeInstancesPlayInTurnAndHeldPressesPlayOnce) {
    ASSERT_EQ(tap->tapEffectList.size(), 3u);
    for (auto& e : tap->tapEffectList) EXPECT_FALSE(e->ActiveSelf());
    // Four taps for three instances: the fourth has to come back to instance 0.
    const engine::Vector2 points[] = {{100, 100}, {200, 200}, {300, 300}, {400, 400}};
    std::vector<int> used;
    for (const auto& p : points) {
        // Read before the tap, since the index moves on once the tap is handled; this value is the
        // instance the tap will use.
        const int before = tap->index;
        input.Tap(p);
        rt.StepFrames(2);
        used.push_back(before);
        // The third component, 10, is the depth at which the ripple is placed; x and y come
        // straight from the tap.
        const engine::Vector3 expected = camera->ScreenToWorldPoint({p.x, p.y, 10});
        EXPECT_EQ(tap->tapEffectList[static_cast<std::size_t>(before)]->Position(), expected);
        EXPECT_TRUE(tap->tapEffectList[static_cast<std::size_t>(before)]->ActiveSelf());
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0}));

    // Four taps have left the index at 1. The press lasts 5 frames and 7 are stepped, so an effect
    // per held frame would carry it well past 2.
    input.PressAndHold({50, 50}, 5);
    rt.StepFrames(7);
    EXPECT_EQ(tap->index, 2);  // one press, one effect
}

class GrowthTest : public ::testing::Test {
protected:
    tarvik_test::TestRuntime rt;
};

TEST_F(GrowthTest, EffectsShowInTurnForTwoSeconds) {
    Node* host = Node::Create("Growth");
    auto* growth = host->AddComponent<GrowthEffectController>();
    auto controller = engine::AnimatorController::LoadFromFile(std::string(TARVIK_TEST_ASSETS) +
                                                               "/window_animator.json");
    for (int i = 0; i < 3; ++i) {
        Node* e = Node::Create("Effect" + std::to_string(i), host);
        e->AddComponent<engine::Animator>()->SetController(controller);
        // The list is filled before the first step, in which the component hides the effects.
        growth->growthEffectList.emplace_back(e);
    }
    rt.Step();
    for (auto& e : growth->growthEffectList) EXPECT_FALSE(e->ActiveSelf());
    const float dt = 0.1f;
    growth->Play();  // t = 0
    EXPECT_TRUE(growth->growthEffectList[0]->ActiveSelf());
    rt.Step(dt);
    EXPECT_TRUE(growth->animatorList[0]->GetCurrentAnimatorStateInfo(0).IsName("ON"));
    rt.StepFrames(9, dt);  // t = 1
    growth->Play();
    EXPECT_TRUE(growth->growthEffectList[1]->ActiveSelf());
    rt.StepFrames(10, dt);  // t = 2
    // One frame beyond t = 2, so that rounding in the sum of 0.1 steps cannot decide the result.
    // Effect 0 has had its two seconds, effect 1 only about 1.1, so each effect runs on its own
    // clock from its own Play.
    rt.Step(dt);
    EXPECT_FALSE(growth->growthEffectList[0]->ActiveSelf());
    EXPECT_TRUE(growth->growthEffectList[1]->ActiveSelf());
    rt.StepFrames(10, dt);  // t = 3
    EXPECT_FALSE(growth->growthEffectList[1]->ActiveSelf());
    // Two plays have moved the index to the third effect, which would be next.
    EXPECT_EQ(growth->index, 2);
}

TEST(BackgroundAndOrder, ParallaxMovesLayersBelowSpeedOneHundred) {
    tarvik_test::TestRuntime rt;
    Node* camNode = Node::Create("Main Camera");
    auto* cam = camNode->AddComponent<engine::Camera>();
    Node* host = Node::Create("Bg");
    auto* bg = host->AddComponent<BgScrollController>();
    bg->mainCamera = cam;
    Node* near = Node::Create("Near", host);
    Node* still = Node::Create("Still", host);
    near->SetLocalPosition({0, 5, 3});
    still->SetLocalPosition({7, 1, 0});
    bg->layer00 = near;
    bg->speed00 = 99;
    bg->layer02 = still;
    bg->speed02 = 100;  // layer01 missing: skipped
    camNode->SetPosition({4, 0, -10});
    rt.Step();
    // With the camera at x = 4, speed 99 takes the layer from x 0 to 4. Its y of 5 stays, while
    // its z of 3 is set to 0. At speed 100 the layer keeps its whole position.
    EXPECT_EQ(near->LocalPosition(), (engine::Vector3{4, 5, 0}));
    EXPECT_EQ(still->LocalPosition(), (engine::Vector3{7, 1, 0}));
}

TEST(BackgroundAndOrder, SiblingOrderFollowsDepth) {
    tarvik_test::TestRuntime rt;
    Node* host = Node::Create("Layers");
    Node* front = Node::Create("Front", host);
    Node* back = Node::Create("Back", host);
    Node* mid = Node::Create("Mid", host);
    // Depths differ from creation order, so the sort has something to do: the greatest z becomes
    // child 0 and the smallest comes last.
    front->SetLocalPosition({0, 0, 98});
    back->SetLocalPosition({0, 0, 100});
    mid->SetLocalPosition({0, 0, 99});
    host->AddComponent<SiblingController>();
    rt.Step();
    EXPECT_EQ(host->GetChild(0), back);
    EXPECT_EQ(host->GetChild(1), mid);
    EXPECT_EQ(host->GetChild(2), front);
}

TEST(DebugLine, DrawShowsExactlyThePointsAndNoneHidesTheLine) {
    tarvik_test::TestRuntime rt;
    Node* n = Node::Create("Line");
    auto* line = n->AddComponent<engine::LineRenderer>();
    // Starts with 4 positions so that the reset to 0 in the first step can be seen.
    line->SetPositionCount(4);
    auto* debug = n->AddComponent<DebugLineController>();
    debug->lineRenderer = line;
    rt.Step();
    EXPECT_FALSE(line->Enabled());
    EXPECT_EQ(line->PositionCount(), 0);
    std::vector<engine::Vector3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
    debug->Draw(&points);
    EXPECT_TRUE(line->Enabled());
    EXPECT_EQ(line->Positions(), points);
    debug->Draw(nullptr);
    EXPECT_FALSE(line->Enabled());
    // Drawing nothing only disables the renderer; the five points of the last drawing stay in it.
    EXPECT_EQ(line->PositionCount(), 5);
}

}  // namespace
