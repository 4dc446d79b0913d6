// The performance's views that nothing opens: the opening movie asking once for the next
// state, the writing phase's wait, and the sketch toy's strokes, jitter and pull to the centre.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/VideoPlayer.h"
#include "engine/runtime/Time.h"
#include "game/gacha/result/GachaResultPhasePresenters.h"
#include "game/gacha/result/GachaSketchController.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/sound/SoundManager.h"
#include "tests/game/sound/SoundTestRows.h"
#include "tests/support/TestRuntime.h"

namespace {

using Tarvik::GachaSketchController;

// The clip is registered with a length of 1.0, and at 60 frames a second 30 frames is half of it
// and 70 is past its end. The trigger must still be down at the first check and up at the second,
// so a view that asks on Play or on a timer of its own would fail one of them.
TEST(GachaPhaseViews, TheOpeningMovieAsksForTheNextStateOnceAtItsEnd) {
    tarvik_test::TestRuntime rt;
    auto* sound = tarvik_test::UseSoundRows({"se_gacha_001"});
    std::vector<std::string> played;
    auto subscription =
        sound->OnPlayAsObservable().Subscribe([&](const std::string& c) { played.push_back(c); });
    engine::VideoPlayer::RegisterUrl("opening.mp4", 1.0);
    engine::Node* root = engine::Node::Create("Opening");
    auto* processor =
        engine::Node::Create("Processor")->AddComponent<Tarvik::GachaStateProcessor>();
    auto* movie = engine::Node::Create("videoPlayer", root)->AddComponent<engine::VideoPlayer>();
    movie->source = engine::VideoSource::Url;
    movie->url = "opening.mp4";
    // A looping movie reaches its end again and again. That is what makes the empty
    // `loopPointReached` below matter: the view has to take its handler off after the first end,
    // or each pass would ask for another state.
    movie->isLooping = true;
    auto* view = root->AddComponent<Tarvik::GachaResult_BeginningPhasePresenter>();
    engine::Task opening = view->Initialize(engine::Ref<Tarvik::GachaStateProcessor>(processor));
    // The sound belongs to Initialize: it has already been heard here, before the movie is
    // started.
    EXPECT_EQ(played, (std::vector<std::string>{"se_gacha_001"}));
    movie->Play();
    rt.StepFrames(30);
    EXPECT_FALSE(processor->ChangeStateOrderTrigger());
    rt.StepFrames(40);
    EXPECT_TRUE(processor->ChangeStateOrderTrigger());
    EXPECT_FALSE(static_cast<bool>(movie->loopPointReached));
    // The callback holds `played` by reference, so it is cut off before that vector goes out of
    // scope.
    subscription.Dispose();
    // The address table is reached through static calls and not through `rt`, so the entry is
    // taken out by hand.
    engine::VideoPlayer::ClearUrls();
}

// At 60 frames a second three seconds are 180 frames. The checks sit ten frames either side, at
// 170 and 190, which leaves room for a frame or two of start-up without letting a clearly wrong
// wait pass.
TEST(GachaPhaseViews, TheWritingPhaseWaitsThreeSecondsAndHandsNothingOn) {
    tarvik_test::TestRuntime rt;
    auto* processor =
        engine::Node::Create("Processor")->AddComponent<Tarvik::GachaStateProcessor>();
    auto* view =
        engine::Node::Create("Writing")->AddComponent<Tarvik::GachaResult_WritingPhasePresenter>();
    view->Initialize(engine::Ref<Tarvik::GachaStateProcessor>(processor));
    // The test starts the wait itself and keeps the handle, since the handle is the one sign that
    // it ended: the processor's trigger stays down throughout.
    engine::TaskHandle wait = view->StartCoroutine(view->GoToNextPhase());
    rt.StepFrames(170);
    EXPECT_TRUE(wait.IsRunning());
    rt.StepFrames(20);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_FALSE(processor->ChangeStateOrderTrigger());
}

// Member order counts: `input` is built from `rt`, so `rt` has to be declared first. `sketch` is a
// plain pointer to a component that lives on its node.
class GachaSketch : public ::testing::Test {
protected:
    void SetUp() override {
        // This is half the reference space of 1136 x 640, so a screen position doubles on its way
        // in: 100 becomes 200 and 300 becomes 600. The numbers in the test rest on this size.
        engine::Screen::SetResolution(568, 320);
        engine::Node* root = engine::Node::Create("Sketch");
        engine::Node* canvas = engine::Node::Create("Canvas", root);
        engine::Node* brush = engine::Node::Create("Brush", root);
        brush->SetActive(false);
        engine::Node* cursor = engine::Node::Create("Cursor", root);
        sketch = root->AddComponent<GachaSketchController>();
        // The references are filled in after AddComponent but before the first frame is stepped,
        // so the controller has them when it starts.
        sketch->brush = engine::Ref<engine::Node>(brush);
        sketch->canvas = engine::Ref<engine::Node>(canvas);
        sketch->brushRectTransform =
            engine::Ref<engine::RectTransform>(cursor->GetOrAddComponent<engine::RectTransform>());
        rt.StepFrames(2);  // started, then sketching
    }
    engine::Vector3 Cursor() const { return sketch->brushRectTransform->AnchoredPosition3D(); }

    tarvik_test::TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    GachaSketchController* sketch = nullptr;
};

TEST_F(GachaSketch, AStrokeLaysPointsInTheReferenceSpaceThatJitterThenArePulledToTheCentre) {
    EXPECT_EQ(sketch->GetState(), GachaSketchController::State::Sketch);
    EXPECT_EQ(Cursor().x, 5000.0f);  // parked off screen until touched
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 0);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    // Half the screen's width maps to half the reference width; the height by the aspect.
    const engine::Vector3 mid = sketch->ToReference({284, 160}, 568, 320);
    EXPECT_FLOAT_EQ(mid.x, 568.0f);
    EXPECT_FLOAT_EQ(mid.y, 320.0f);
    EXPECT_FLOAT_EQ(mid.z, 10.0f);

    // The drag is spread over ten frames and 14 are stepped, so the lift falls inside them too.
    // The parked cursor below depends on that.
    input.Drag({100, 100}, {300, 100}, 10);
    rt.StepFrames(14);
    // More than three points are needed for the later checks as well: after two frames of the pull
    // the last point must not have had its turn yet.
    ASSERT_GT(sketch->BrushCount(), 3);
    EXPECT_EQ(static_cast<std::size_t>(sketch->BrushCount()), sketch->RectList().size());
    EXPECT_EQ(Cursor().x, 5000.0f);  // the lift parks it again
    // Every point lies on the stroke's line in the reference space, give or take the jitter.
    for (const auto& rect : sketch->RectList()) {
        const engine::Vector3 p = rect->AnchoredPosition3D();
        // The stroke's screen height of 100 becomes 200. The jitter may shift a point by half of
        // 16, so 192 to 208 passes, and x gets the same 8 beyond both ends of the stroke.
        EXPECT_NEAR(p.y, 200.0f, 0.5f * 16);
        EXPECT_GE(p.x, 200.0f - 8);
        EXPECT_LE(p.x, 600.0f + 8);
    }

    const engine::Vector2 centre = sketch->CentrePoint();
    EXPECT_FLOAT_EQ(centre.x, 568.0f);
    EXPECT_FLOAT_EQ(centre.y, 320.0f);
    // Both positions are read before After() starts the pull, since they are what the later
    // movement is measured against.
    const engine::Vector3 first = sketch->RectList()[0]->AnchoredPosition3D();
    const engine::Vector3 last = sketch->RectList().back()->AnchoredPosition3D();
    sketch->After();
    rt.StepFrames(2);
    // One more point joins each frame: after two frames only the first has moved, 4 % a step.
    const engine::Vector3 moved = sketch->RectList()[0]->AnchoredPosition3D();
    // A point at x = 200 would go to 200 + 368 * 0.04 = 214.72, and one at y = 200 to 204.8. A
    // second step, or jitter still running, would miss the tolerance.
    EXPECT_NEAR(moved.x, first.x + (568.0f - first.x) * 0.04f, 1e-3f);
    EXPECT_NEAR(moved.y, first.y + (320.0f - first.y) * 0.04f, 1e-3f);
    // Exact equality also shows that the jitter has stopped for points that are still waiting to
    // be pulled.
    EXPECT_EQ(sketch->RectList().back()->AnchoredPosition3D(), last);
    // Each step leaves 96 % of the distance. The height has furthest to go, at most 128, and needs
    // about 102 steps to come within 2, so 300 frames also cover the points' staggered starts.
    rt.StepFrames(300);
    const engine::Vector3 settled = sketch->RectList().back()->AnchoredPosition3D();
    EXPECT_NEAR(settled.x, 568.0f, 2.0f);
    EXPECT_NEAR(settled.y, 320.0f, 2.0f);
}

}  // namespace
