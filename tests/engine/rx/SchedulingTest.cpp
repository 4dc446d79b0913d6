/*
 * Checks streams against time, frames and threads. The virtual clock and the main thread queue
 * move only when the test steps the runtime, and sixty steps make one second, so timing results
 * are exact frame numbers. Tests with worker jobs subscribe, wait for the pool to go idle, then
 * step: the wait makes sure the result is already queued, and the step delivers it on the main
 * thread. Stepping without the wait would race with the worker.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/rx/Rx.h"
#include "tests/support/TestRuntime.h"

using namespace engine::rx;
using tarvik_test::TestRuntime;

namespace {

class RxScheduling : public ::testing::Test {
protected:
    TestRuntime rt;
};

TEST_F(RxScheduling, TimeoutOnTheVirtualClockRaisesAndDisposesTheSource) {
    auto disposed = std::make_shared<bool>(false);
    // This source sends nothing, so only the timeout can end it. The Disposable it returns sets
    // the flag when the source is let go.
    auto source = Create<int>([disposed](const ObserverPtr<int>&) {
        return Disposable::Create([disposed] { *disposed = true; });
    });
    std::vector<std::string> errors;
    source.Timeout(1.0).Subscribe([](int) {},
                                  [&](std::exception_ptr e) {
                                      // An exception_ptr can be examined only by rethrowing it.
                                      // Any other type records a different text, which fails the
                                      // comparison below.
                                      try {
                                          std::rethrow_exception(e);
                                      } catch (const TimeoutException& t) {
                                          errors.push_back(t.what());
                                      } catch (...) {
                                          errors.push_back("other error");
                                      }
                                  });
    rt.StepFrames(59);  // 0.983 s
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(*disposed);
    rt.StepFrames(1);  // 1.0 s
    EXPECT_EQ(errors, std::vector<std::string>{"The operation has timed out."});
    EXPECT_TRUE(*disposed);
    // Two more seconds show that the timeout is raised once and does not repeat.
    rt.StepFrames(120);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RxScheduling, TimeoutRestartsOnEachValueAndStopsAtCompletion) {
    Subject<int> s;
    std::vector<int> got;
    int errors = 0, completed = 0;
    s.Timeout(0.5).Subscribe([&](int v) { got.push_back(v); },
                             [&](std::exception_ptr) { ++errors; }, [&] { ++completed; });
    // Four gaps of 20 frames add up to 1.33 s, well over the 0.5 s limit, while each single gap is
    // below it. Errors stay at 0 only if every value restarts the countdown.
    for (int i = 0; i < 4; ++i) {
        rt.StepFrames(20);  // a third of a second between values
        s.OnNext(i);
    }
    EXPECT_EQ(errors, 0);
    s.OnCompleted();
    // Two seconds of silence after completion would raise the timeout if its countdown were still
    // running.
    rt.StepFrames(120);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(RxScheduling, TimersRunOnTheScaledOrTheRealClock) {
    // At half speed one scaled second takes two real ones, so the scaled timer is due at frame 120
    // and the real one at frame 60.
    engine::Time::SetTimeScale(0.5f);
    std::int64_t scaledAt = -1, realAt = -1;
    Timer(1.0, TimeClock::Scaled).Subscribe([&](std::int64_t) { scaledAt = rt.Frame(); });
    Timer(1.0, TimeClock::Real).Subscribe([&](std::int64_t) { realAt = rt.Frame(); });
    rt.StepFrames(130);
    EXPECT_EQ(realAt, 60);
    EXPECT_EQ(scaledAt, 120);
    // The scale is set through a static function rather than on an object this test owns, so it is
    // put back.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(RxScheduling, DisposedTimerNeverFires) {
    int fired = 0;
    auto d = Timer(0.1).Subscribe([&](std::int64_t) { ++fired; });
    d.Dispose();
    // Twenty frames are about 0.33 s, well past the 0.1 s at which the timer was due.
    rt.StepFrames(20);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(rt->MainQueue().PendingCount(), 0u);
}

TEST_F(RxScheduling, ValueFromAWorkerReachesTheMainThreadOnTheNextFrame) {
    const auto mainId = std::this_thread::get_id();
    // Atomic because the worker writes it. The plain locals next to it are written by the
    // subscriber, which runs on the main thread.
    std::atomic<bool> ranOnWorker{false};
    std::thread::id deliveredOn;
    int value = 0;
    std::int64_t frame = -1;
    Start([&] {
        ranOnWorker = std::this_thread::get_id() != mainId;
        return 42;
    })
        .ObserveOnMainThread()
        .Subscribe([&](int v) {
            value = v;
            deliveredOn = std::this_thread::get_id();
            frame = rt.Frame();
        });
    // Once this returns the 42 has been produced, yet value is still 0, because delivery waits for
    // a frame.
    WorkerPool::Shared().WaitIdle();
    EXPECT_TRUE(ranOnWorker);
    EXPECT_EQ(value, 0) << "nothing reaches the subscriber between frames";
    rt.Step();
    EXPECT_EQ(value, 42);
    EXPECT_EQ(deliveredOn, mainId);
    EXPECT_EQ(frame, 1);
}

TEST_F(RxScheduling, WorkerErrorsArriveAsTheStreamsError) {
    std::string error;
    // The explicit return type is needed: a body that only throws would be deduced as void, and
    // the stream would not carry the int that the subscriber takes.
    Start([]() -> int { throw std::runtime_error("cannot write table"); })
        .ObserveOnMainThread()
        .Subscribe([](int) {}, [&](std::exception_ptr e) { error = engine::Log::Describe(e); });
    WorkerPool::Shared().WaitIdle();
    rt.Step();
    EXPECT_EQ(error, "cannot write table");
}

TEST_F(RxScheduling, WhenAllOfWorkerJobsJoinsThemOnTheMainThread) {
    std::atomic<int> runs{0};
    std::vector<Observable<Unit>> jobs;
    // The counter is atomic because the jobs run on pool threads.
    for (int i = 0; i < 16; ++i) jobs.push_back(Start([&runs] { runs.fetch_add(1); }));
    int joined = 0;
    WhenAll(jobs).ObserveOnMainThread().Subscribe([&] { ++joined; });
    WorkerPool::Shared().WaitIdle();
    rt.Step();
    EXPECT_EQ(runs.load(), 16);
    EXPECT_EQ(joined, 1);
}

TEST_F(RxScheduling, EachSubscriptionOfAWorkerStreamRunsTheWorkAgain) {
    std::atomic<int> runs{0};
    // Start only describes the work. Each Subscribe runs it again, so two subscriptions give two
    // runs.
    auto job = Start([&runs] { runs.fetch_add(1); });
    EXPECT_EQ(runs.load(), 0) << "nothing happens before a subscription";
    job.Subscribe();
    job.Subscribe();
    WorkerPool::Shared().WaitIdle();
    EXPECT_EQ(runs.load(), 2);
}

TEST_F(RxScheduling, DisposedObserveOnMainThreadDropsQueuedValues) {
    Subject<int> s;
    std::vector<int> got;
    auto d = s.ObserveOnMainThread().Subscribe([&](int v) { got.push_back(v); });
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) s.OnNext(i);
    });
    // After the join all 100 values have been sent and no frame has run, so Dispose has to discard
    // values that are already waiting.
    producer.join();
    d.Dispose();
    rt.Step();
    EXPECT_TRUE(got.empty());
}

TEST_F(RxScheduling, PostsFromManyThreadsAllRunOnTheMainThreadInOrderPerThread) {
    std::vector<std::pair<int, int>> seen;  // touched on the main thread only
    auto queue = MainThreadQueue::Current();
    ASSERT_TRUE(queue);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) queue->Post([&seen, t, i] { seen.emplace_back(t, i); });
        });
    // Joined before the step, so all 4 * 50 posts are queued and a single step can run them.
    for (auto& th : threads) th.join();
    rt.Step();
    ASSERT_EQ(seen.size(), 200u);
    std::vector<int> next(4, 0);
    // The threads may interleave in any way, so only the order within each thread is checked:
    // next[t] is the number expected next from thread t.
    for (auto [t, i] : seen) EXPECT_EQ(i, next[t]++);
}

TEST_F(RxScheduling, WorkPostedDuringTheDrainWaitsForTheNextFrame) {
    auto& queue = rt->MainQueue();
    std::vector<std::int64_t> frames;
    queue.Post([&] {
        frames.push_back(rt.Frame());
        // Posted while the queue of frame 1 is being drained, so it runs in frame 2. If it joined
        // the running drain, a callback that keeps posting itself would hold the frame forever.
        queue.Post([&] { frames.push_back(rt.Frame()); });
    });
    rt.StepFrames(2);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(RxScheduling, AThrowingCallbackIsReportedAndTheFrameGoesOn) {
    tarvik_test::LogCapture log;
    int after = 0;
    rt->MainQueue().Post([] { throw std::runtime_error("posted work failed"); });
    // Queued behind the throwing callback, to show that the rest of the queue still runs.
    rt->MainQueue().Post([&] { ++after; });
    EveryUpdate().Take(1).Subscribe(
        [](std::int64_t) { throw std::runtime_error("tick handler failed"); });
    rt.StepFrames(2);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.HasError("posted work failed"));
    EXPECT_TRUE(log.HasError("tick handler failed"));
}

TEST_F(RxScheduling, EveryUpdateTicksOncePerFrameFromTheNextFrame) {
    std::vector<std::int64_t> ticks;
    auto d = EveryUpdate().Subscribe([&](std::int64_t f) { ticks.push_back(f); });
    EXPECT_TRUE(ticks.empty());
    rt.StepFrames(3);
    d.Dispose();
    rt.StepFrames(2);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(RxScheduling, NextFrameEmitsOnceOnTheFollowingFrame) {
    // Moves to frame 1 first, so the expected 2 is relative to the moment of subscribing.
    rt.Step();
    std::vector<std::int64_t> at;
    int completed = 0;
    NextFrame().Subscribe([&] { at.push_back(rt.Frame()); }, [](std::exception_ptr) {},
                          [&] { ++completed; });
    rt.StepFrames(3);
    EXPECT_EQ(at, std::vector<std::int64_t>{2});
    EXPECT_EQ(completed, 1);
}

TEST_F(RxScheduling, FrameCountdownSkipsTenTicksAndActsOnTheEleventh) {
    bool shown = true;
    // Ticks 1 to 10 are skipped, then First takes the eleventh and ends the stream.
    EveryUpdate().Skip(10).First().Subscribe([&](std::int64_t) { shown = false; });
    rt.StepFrames(10);
    EXPECT_TRUE(shown);
    rt.Step();
    EXPECT_FALSE(shown);
}

TEST_F(RxScheduling, SubjectFedFromSeveralThreadsIsSafe) {
    Subject<int> s;
    std::atomic<int> sum{0};
    auto d = s.Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { sum.fetch_add(v); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) s.OnNext(i);
        });
    // Subscribes and disposes while the feeding threads may still be sending, so the set of
    // observers changes under them.
    auto late = s.Subscribe([](int) {});
    late.Dispose();
    for (auto& th : threads) th.join();
    d.Dispose();
    // Each thread contributes the even numbers from 0 to 998, which is 2 * (0 + ... + 499) =
    // 249500.
    EXPECT_EQ(sum.load(), 4 * 249500);
}

TEST_F(RxScheduling, ReactivePropertyWatchedFromTheMainThreadWhileAWorkerWrites) {
    ReactiveProperty<int> progress(0);
    std::vector<int> seen;
    auto d = progress.ObserveOnMainThread().Subscribe([&](int v) { seen.push_back(v); });
    Start([&progress] {
        for (int i = 1; i <= 5; ++i) progress = i;
    }).Subscribe();
    // The worker writes to a local by reference, so it has to finish before the test returns.
    WorkerPool::Shared().WaitIdle();
    rt.Step();
    d.Dispose();
    // Every write differs from the one before, so each is notified. Values waiting for the main
    // thread are neither merged nor reordered: one step is enough for all of them.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
