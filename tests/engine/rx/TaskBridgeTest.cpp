/*
 * Checks the bridge between coroutine tasks and streams in both directions: a task awaiting a
 * stream, a task turned into a stream, and a task waiting on a yield instruction made from one.
 * The helper tasks report through shared pointers, and the tests step frames and look at what was
 * written. How far a task gets before the first step matters throughout, since it runs inside the
 * starting call until it has to wait.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/runtime/Time.h"
#include "engine/rx/Rx.h"
#include "tests/support/TestRuntime.h"

using namespace engine::rx;
using engine::Node;
using tarvik_test::TestRuntime;

namespace {

class Host : public engine::Component {
    ENGINE_COMPONENT(Host)
};

// Shared between a test and its task, so the task's copy stays valid however long it lives. The
// initial frame of -1 means the end was not reached.
struct Outcome {
    bool done = false;
    int value = 0;
    std::string error;
    std::int64_t frame = -1;
};

// The parameters are taken by value so that they live in the coroutine frame; a reference to a
// temporary argument would dangle after the first suspension.
engine::Task AwaitFirst(Observable<int> source, std::shared_ptr<Outcome> out) {
    try {
        out->value = co_await source;
    } catch (const std::exception& e) {
        out->error = e.what();
    }
    // Reached after success and after an error alike, but not when the task is stopped while
    // waiting.
    out->done = true;
    out->frame = engine::Time::FrameCount();
}

engine::Task WaitFrames(int frames, std::shared_ptr<int> finished) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    ++*finished;
}

engine::Task Fails() {
    // Waits a frame first, so the error is raised during a step and not inside Subscribe.
    co_await engine::NextFrame();
    throw std::runtime_error("task failed");
}

engine::Task Reporter(ObserverPtr<int> observer, CancellationToken token,
                      std::shared_ptr<bool> sawCancel) {
    observer->OnNext(1);
    co_await engine::NextFrame();
    // Cancellation does not interrupt this task; it has to ask the token itself after each wait.
    if (token.IsCancellationRequested()) {
        *sawCancel = true;
        co_return;
    }
    observer->OnNext(2);
    observer->OnCompleted();
}

engine::Task WaitInstruction(std::shared_ptr<ObservableYieldInstruction<int>> wait,
                             std::shared_ptr<Outcome> out) {
    co_await engine::WaitFor(wait);
    // Unlike co_await on a stream, this wait does not throw when the stream fails, so the error
    // has to be read from the instruction.
    if (wait->HasError()) out->error = engine::Log::Describe(wait->Error());
    out->value = wait->Result();
    out->done = true;
}

class RxTasks : public ::testing::Test {
protected:
    RxTasks() : host(Node::Create("Host")->AddComponent<Host>()) {}
    // Members are built in declaration order, so the runtime exists before the constructor creates
    // the node for host. Swapping these two declarations would reverse that.
    TestRuntime rt;
    Host* host;
};

TEST_F(RxTasks, AwaitingAStreamThatAnswersAtOnceDoesNotWaitAFrame) {
    auto out = std::make_shared<Outcome>();
    // The stream answers during the await, so the task runs to its end inside this call. It takes
    // 5 and leaves 6.
    host->StartCoroutine(AwaitFirst(FromVector<int>({5, 6}), out));
    EXPECT_TRUE(out->done);
    EXPECT_EQ(out->value, 5);
}

TEST_F(RxTasks, AwaitingGivesTheFirstValueWhenItComes) {
    Subject<int> s;
    auto out = std::make_shared<Outcome>();
    host->StartCoroutine(AwaitFirst(s, out));
    rt.Step();
    EXPECT_FALSE(out->done);
    s.OnNext(11);
    // Both values are sent before the step, but the await lets go of the subject after the first,
    // so 12 is lost.
    s.OnNext(12);
    rt.Step();
    EXPECT_TRUE(out->done);
    EXPECT_EQ(out->value, 11);
    EXPECT_FALSE(s.HasObservers());
}

TEST_F(RxTasks, AwaitingRethrowsTheStreamsErrorAndAnEmptyEnd) {
    auto failed = std::make_shared<Outcome>();
    auto empty = std::make_shared<Outcome>();
    // Neither stream makes the task wait, so both outcomes are filled in without a step. An end
    // with no value arrives as an exception.
    host->StartCoroutine(AwaitFirst(Throw<int>(std::runtime_error("reply unreadable")), failed));
    host->StartCoroutine(AwaitFirst(Empty<int>(), empty));
    EXPECT_EQ(failed->error, "reply unreadable");
    EXPECT_EQ(empty->error, "Sequence contains no elements.");
}

TEST_F(RxTasks, AwaitingAWorkerResultResumesOnTheMainThreadNextFrame) {
    auto out = std::make_shared<Outcome>();
    host->StartCoroutine(AwaitFirst(Start([] { return 7; }), out));
    WorkerPool::Shared().WaitIdle();
    EXPECT_FALSE(out->done);
    rt.Step();
    EXPECT_TRUE(out->done);
    EXPECT_EQ(out->value, 7);
    EXPECT_EQ(out->frame, 1);
}

TEST_F(RxTasks, StoppedTaskDropsItsSubscription) {
    Subject<int> s;
    auto out = std::make_shared<Outcome>();
    auto handle = host->StartCoroutine(AwaitFirst(s, out));
    EXPECT_TRUE(s.HasObservers());
    // Stopping the task drops the subscription it was waiting on within this call, so the later
    // value has no receiver.
    handle.Stop();
    EXPECT_FALSE(s.HasObservers());
    s.OnNext(1);
    rt.Step();
    EXPECT_FALSE(out->done);
}

TEST_F(RxTasks, TaskAsAStreamEmitsOneUnitWhenItEnds) {
    auto finished = std::make_shared<int>(0);
    int units = 0, completed = 0;
    // The task waits two frames, so the second step ends it, and the unit and the completion both
    // arrive in that step.
    FromCoroutine([finished] {
        return WaitFrames(2, finished);
    }).Subscribe([&] { ++units; }, [](std::exception_ptr) {}, [&] { ++completed; });
    rt.Step();
    EXPECT_EQ(units, 0);
    rt.Step();
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(units, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(RxTasks, TaskStreamErrorsAndDisposalStopsTheTask) {
    std::string error;
    FromCoroutine([] {
        return Fails();
    }).Subscribe([] {}, [&](std::exception_ptr e) { error = engine::Log::Describe(e); });
    rt.Step();
    EXPECT_EQ(error, "task failed");

    auto finished = std::make_shared<int>(0);
    // The task needs three frames and is disposed after one, so its final increment is not
    // reached.
    auto d = FromCoroutine([finished] { return WaitFrames(3, finished); }).Subscribe();
    rt.Step();
    d.Dispose();
    rt.StepFrames(5);
    EXPECT_EQ(*finished, 0);
}

TEST_F(RxTasks, ObserverTaskSeesCancellationAndKeepsRunningToItsEnd) {
    auto sawCancel = std::make_shared<bool>(false);
    std::vector<int> got;
    auto d = FromCoroutine<int>([sawCancel](ObserverPtr<int> o, CancellationToken t) {
                 return Reporter(std::move(o), t, sawCancel);
             }).Subscribe([&](int v) { got.push_back(v); });
    // In this form disposal only flags the token. The task still resumes in the next step, sees
    // the flag and returns, and 1 had already been sent during Subscribe.
    d.Dispose();
    rt.Step();
    EXPECT_EQ(got, std::vector<int>{1});
    EXPECT_TRUE(*sawCancel);
}

TEST_F(RxTasks, YieldInstructionWaitsForTheEndAndHoldsTheResult) {
    Subject<int> s;
    auto out = std::make_shared<Outcome>();
    host->StartCoroutine(WaitInstruction(s.ToYieldInstruction(), out));
    s.OnNext(3);
    rt.Step();
    EXPECT_FALSE(out->done) << "it waits for the stream's end";
    s.OnNext(4);
    s.OnCompleted();
    rt.Step();
    EXPECT_TRUE(out->done);
    // The result is the last value before the end, so 4 has replaced 3.
    EXPECT_EQ(out->value, 4);

    auto failed = std::make_shared<Outcome>();
    host->StartCoroutine(
        WaitInstruction(Throw<int>(std::runtime_error("offline")).ToYieldInstruction(), failed));
    rt.Step();
    EXPECT_TRUE(failed->done);
    EXPECT_EQ(failed->error, "offline");
}

}  // namespace
