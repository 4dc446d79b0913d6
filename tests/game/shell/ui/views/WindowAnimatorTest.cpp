/*
 * Drives the window animator controller's open and close waits, first on a hand-built window and
 * then in a pop-up that the level manager pushes and pops. In the first part StepRunner starts a
 * task inside a frame, and the tests step the runtime while they watch the task handle and the
 * animator's state. In the second part the frame numbers in the screen journal show how long the
 * stack was held up. Both parts load window_animator.json and depend on the lengths of its states,
 * 0.5 s to open and 0.25 s to close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "game/shell/ui/views/CommonWindowAnimatorController.h"
#include "tests/framework/screens/ScreenFixture.h"
#include "tests/support/TestRuntime.h"

using engine::Node;
using Tarvik::CommonWindowAnimatorController;

namespace {

// Runs lifecycle tasks the way the screen stack does: started inside a frame, on a component
// of its own.
class StepRunner : public engine::Component {
    ENGINE_COMPONENT(StepRunner)
public:
    // Set from outside and consumed by the next Update; handle then holds the started task.
    std::function<engine::Task()> next;
    engine::TaskHandle handle;

protected:
    void Update() override {
        // exchange empties next before the task is made, so a later frame does not start it again.
        // The function object dies at the end of this statement, so it should return a task made
        // elsewhere and not be a capturing coroutine itself.
        if (next) handle = StartCoroutine(std::exchange(next, {})());
    }
};

class WindowAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = Node::Create("Window");
        animator = window->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::LoadFromFile(
            std::string(TARVIK_TEST_ASSETS) + "/window_animator.json"));
        controller = window->AddComponent<CommonWindowAnimatorController>();
        controller->animator = animator;
        runner = Node::Create("Stack")->AddComponent<StepRunner>();
        rt.Step();
    }
    // Starts the task in the next frame, as the stack does.
    engine::TaskHandle Run(std::function<engine::Task()> make) {
        // The handle is assigned in Update, so it belongs to this task only after the step. That
        // step also counts as the task's first frame.
        runner->next = std::move(make);
        rt.Step();
        return runner->handle;
    }
    // Frames until the task ends, at most limit.
    int FramesUntilDone(const engine::TaskHandle& task, int limit = 120) {
        // Returns 0 for a task that has already ended and limit for one still running, so callers
        // also look at IsRunning or bound the count. The frame stepped by Run is not included.
        int frames = 0;
        while (task.IsRunning() && frames < limit) {
            rt.Step();
            ++frames;
        }
        return frames;
    }

    tarvik_test::TestRuntime rt;
    Node* window = nullptr;
    engine::Animator* animator = nullptr;
    CommonWindowAnimatorController* controller = nullptr;
    StepRunner* runner = nullptr;
};

TEST_F(WindowAnimatorTest, OpenShowsTheWindowAndEndsWithTheStateThenRaisesTheActionOnce) {
    // The window starts hidden, so ViewWillAppear has to activate it. The runner sits on its own
    // node and keeps updating meanwhile.
    window->SetActive(false);
    int raised = 0;
    std::int64_t raisedFrame = -1;
    controller->onOpenAnimationComplete = [&] {
        ++raised;
        raisedFrame = rt.Frame();
    };
    auto task = Run([this] { return controller->ViewWillAppear(); });
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(
        CommonWindowAnimatorController::kOpenState));
    rt.StepFrames(20);  // 0.5 s state: not over yet
    EXPECT_TRUE(task.IsRunning());
    EXPECT_EQ(raised, 0);
    const int frames = FramesUntilDone(task);
    EXPECT_FALSE(task.IsRunning());
    // Run and the steps above used 21 frames; 15 more allow an end by frame 36, against 30 frames
    // for the state at 60 a second.
    EXPECT_LE(frames, 15);
    EXPECT_EQ(raised, 1);
    EXPECT_GE(raisedFrame, 0);
    // Further frames in which a repeated raise would show up in the count.
    rt.StepFrames(5);
    EXPECT_EQ(raised, 1);
}

TEST_F(WindowAnimatorTest, CloseWaitEndsAtNormalizedTimeOneAndKeepsTheNodeActive) {
    auto task = Run([this] { return controller->ViewWillDisappear(); });
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(
        CommonWindowAnimatorController::kCloseState));
    // Set when the close state is seen with time left, which rules out a wait that passed only
    // because the state was already over.
    bool sawBeforeEnd = false;
    while (task.IsRunning()) {
        const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        if (t < 1) sawBeforeEnd = true;
        // Bounds the loop by the runtime's own frame number, so a wait that never ends fails the
        // test and does not hang it.
        ASSERT_LT(rt.Frame(), 200);
        rt.Step();
    }
    EXPECT_TRUE(sawBeforeEnd);
    // The close state does not move on; the wait ended on its normalized time.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(
        CommonWindowAnimatorController::kCloseState));
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
    EXPECT_TRUE(window->ActiveSelf());
}

TEST_F(WindowAnimatorTest, WaitEndsWhenTheStateChanges) {
    auto task = Run([this] { return controller->WaitForCloseWindow(); });
    rt.StepFrames(3);
    ASSERT_TRUE(task.IsRunning());
    // Leaves the close state early; the wait has to notice the change and not hold out for a
    // normalized time of 1.
    animator->Play("idle");
    EXPECT_LE(FramesUntilDone(task), 2);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(WindowAnimatorTest, OpenWithoutActionEndsSilentlyAndWithoutAnimatorFails) {
    // onOpenAnimationComplete is left empty here, and the task must still end without failing.
    auto task = Run([this] { return controller->ViewWillAppear(); });
    FramesUntilDone(task);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_FALSE(task.Failed());

    // Neither a referenced animator nor one on the window's own node.
    controller->animator = nullptr;
    if (auto* own = controller->GetComponent<engine::Animator>()) engine::DestroyImmediate(own);
    tarvik_test::LogCapture log;
    auto failing = Run([this] { return controller->WaitForOpenWindow(); });
    // Checked without another step: the failure has to come in the very frame that starts the
    // task.
    EXPECT_TRUE(failing.Failed());
}

engine::Task PopNextFrame() {
    // Puts the pop off to the following frame, so that it runs as part of a frame and not directly
    // from the caller.
    co_await engine::NextFrame();
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

// A pop-up whose root carries the window animator, pushed over a title screen and popped.
class WindowOnTheStack : public screens_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Start("Title");
        config = screens_test::MakeConfig("Pop");
        // The animator and its controller go on the template before the push, so the pushed pop-up
        // comes with them.
        Node* root = config->ViewTemplate();
        auto* animator = root->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::LoadFromFile(
            std::string(TARVIK_TEST_ASSETS) + "/window_animator.json"));
        root->AddComponent<CommonWindowAnimatorController>()->animator = animator;
    }
    // Gives -1 for a step that was not recorded; the tests assert 0 or more before they subtract
    // frames.
    std::int64_t FrameOf(const std::string& step) const {
        const screens_test::Entry* e = journal.Find(step);
        return e ? e->frame : -1;
    }

    Vornex::LevelConfigPtr config;
};

TEST_F(WindowOnTheStack, PushEndsAfterTheOpenAndPopWaitsForTheClose) {
    constexpr int kOpenFrames = 30;   // 0.5 s
    constexpr int kCloseFrames = 15;  // 0.25 s
    int raised = 0;
    std::int64_t raisedFrame = -1;
    CommonWindowAnimatorController* window = nullptr;
    // The action is attached as the view loads, which puts it in place before the open state can
    // end.
    Vornex::LevelManager::OnViewDidLoad([&](Vornex::LevelData& level) {
        window = level.FindPresenter<CommonWindowAnimatorController>();
        window->onOpenAnimationComplete = [&] {
            ++raised;
            raisedFrame = rt.Frame();
        };
        return engine::Task{};
    });
    auto push =
        Manager().StartCoroutine(Vornex::LevelManager::PushSubLevelAsCoroutine(config, true));
    RunToEnd(push);
    ASSERT_FALSE(push.Failed()) << engine::Log::Describe(push.Error());
    ASSERT_NE(window, nullptr);
    const std::int64_t appear = FrameOf("Pop.ViewWillAppear");
    ASSERT_GE(appear, 0);
    EXPECT_EQ(raised, 1);
    // One frame of slack for the frame in which the state starts: with the appearance at frame 10,
    // a raise at 39 or later passes.
    EXPECT_GE(raisedFrame - appear, kOpenFrames - 1);
    EXPECT_LE(raisedFrame, rt.Frame());

    // Drops the entries of the push, so the lookups below find the steps of the pop.
    journal.Clear();
    // Started inside a frame, as a click handler starts it.
    RunToEnd(PopNextFrame());
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 0);
    const std::int64_t disappear = FrameOf("Pop.ViewWillDisappear");
    const std::int64_t unload = FrameOf("Pop.ViewWillUnload");
    ASSERT_GE(disappear, 0);
    ASSERT_GE(unload, 0);
    // The stack goes on only once the close state has played through.
    EXPECT_GE(unload - disappear, kCloseFrames - 1);
    EXPECT_EQ(raised, 1);
}

}  // namespace
