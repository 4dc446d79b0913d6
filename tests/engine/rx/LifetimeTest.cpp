/*
 * Checks how streams end together with the node they are bound to, and how streams that repeat or
 * wrap a coroutine task behave over frames. The tests subscribe with lambdas that record into
 * locals, destroy a node or step the runtime, then compare what was recorded. Destroy takes effect
 * only when the frame is stepped, while DestroyImmediate acts within the call, so that choice
 * decides whether a step is needed before the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/rx/Rx.h"
#include "tests/support/TestRuntime.h"

using namespace engine::rx;
using engine::Node;
using tarvik_test::TestRuntime;

namespace {

class Host : public engine::Component {
    ENGINE_COMPONENT(Host)
};

// A handler task that takes a few frames, like a button's handler.
engine::Task Handler(std::shared_ptr<int> runs, int frames) {
    // Counted before the first co_await, so a test can see that the handler has started without
    // stepping a frame.
    ++*runs;
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
}

class RxLifetime : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the tests can compare against absolute frame
    // numbers: 0 before any step, 1 during the first.
    TestRuntime rt;
};

TEST_F(RxLifetime, TakeUntilDestroyedEndsWithTheNodeAtTheEndOfTheFrame) {
    Node* screen = Node::Create("Screen");
    Subject<int> clicks;
    std::vector<int> got;
    int completed = 0;
    clicks.TakeUntilDestroyed(screen).Subscribe([&](int v) { got.push_back(v); },
                                                [](std::exception_ptr) {}, [&] { ++completed; });
    clicks.OnNext(1);
    engine::Destroy(screen);
    clicks.OnNext(2);  // still alive until the frame ends
    // Ends the frame, which carries out the pending destroy and completes the stream, so 3 finds
    // no observer.
    rt.Step();
    clicks.OnNext(3);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(clicks.HasObservers());
}

TEST_F(RxLifetime, BoundToANodeThatIsGoneEndsAtOnce) {
    Node* gone = Node::Create("Gone");
    engine::DestroyImmediate(gone);
    int completed = 0;
    Subject<int> s;
    // Completion arrives inside Subscribe, with no frame stepped.
    s.TakeUntilDestroyed(gone).Subscribe([](int) {}, [](std::exception_ptr) {},
                                         [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s.HasObservers());
}

TEST_F(RxLifetime, InactiveNodeStillEndsItsStreamsWhenDestroyed) {
    Node* hidden = Node::Create("Hidden");
    // Switched off before the binding is made, so ending the stream can't depend on the node being
    // active at either moment.
    hidden->SetActive(false);
    Subject<int> s;
    int completed = 0;
    s.TakeUntilDestroyed(hidden).Subscribe([](int) {}, [](std::exception_ptr) {},
                                           [&] { ++completed; });
    engine::Destroy(hidden);
    rt.Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(RxLifetime, AddToANodeDisposesWhenItIsDestroyed) {
    Node* owner = Node::Create("Owner");
    Subject<int> s;
    std::vector<int> got;
    // Ties the subscription to the component's node, so the 2 sent after the destroy is not
    // recorded.
    s.Subscribe([&](int v) { got.push_back(v); }).AddTo(owner->AddComponent<Host>());
    s.OnNext(1);
    engine::DestroyImmediate(owner);
    s.OnNext(2);
    EXPECT_EQ(got, std::vector<int>{1});
}

TEST_F(RxLifetime, CopiedNodesGetTheirOwnDestroyTrigger) {
    tarvik_test::LogCapture log;
    Node* original = Node::Create("Cell");
    Subject<int> s;
    int completed = 0;
    s.TakeUntilDestroyed(original).Subscribe([](int) {}, [](std::exception_ptr) {},
                                             [&] { ++completed; });
    // Copied after the subscription, when the binding is already in place on the original. If the
    // copy shared that trigger, destroying it would complete the original's stream.
    Node* copy = engine::Instantiate(original);
    engine::DestroyImmediate(copy);
    EXPECT_EQ(completed, 0) << "destroying the copy leaves the original's streams alone";
    EXPECT_TRUE(log.Warnings().empty());
    engine::DestroyImmediate(original);
    EXPECT_EQ(completed, 1);
}

TEST_F(RxLifetime, EveryUpdateBoundToANodeEndsWhenItIsDestroyed) {
    Node* n = Node::Create("Ticker");
    std::vector<std::int64_t> ticks;
    int completed = 0;
    EveryUpdate(n).Subscribe([&](std::int64_t f) { ticks.push_back(f); }, [](std::exception_ptr) {},
                             [&] { ++completed; });
    rt.StepFrames(2);
    engine::Destroy(n);
    rt.StepFrames(3);
    // Two steps give 1 and 2. The destroy waits for the end of the next frame, so that frame still
    // ticks 3, and the last two steps add nothing.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(completed, 1);
}

TEST_F(RxLifetime, ValueChangedStreamGivesTheValueAtOnceThenEachChange) {
    Node* header = Node::Create("Header");
    std::string state = "Home";
    std::vector<std::string> seen;
    int completed = 0;
    ObserveEveryValueChanged(header, [&] { return state; })
        .Subscribe([&](const std::string& v) { seen.push_back(v); }, [](std::exception_ptr) {},
                   [&] { ++completed; });
    EXPECT_EQ(seen, std::vector<std::string>{"Home"});
    rt.Step();
    state = "Quest";
    rt.Step();
    rt.Step();
    state = "Home";
    rt.Step();
    // Each poll is compared with the value last sent, not with all earlier ones. Steps without a
    // change add nothing, yet the return to "Home" is reported again.
    EXPECT_EQ(seen, (std::vector<std::string>{"Home", "Quest", "Home"}));
    engine::Destroy(header);
    rt.StepFrames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(RxLifetime, ButtonLoopHandlesOneClickAtATimeUntilTheScreenGoes) {
    Node* screen = Node::Create("Screen");
    Subject<Unit> clicks;
    // Captured by value and passed on by value, so a running handler holds its own share of the
    // counter.
    auto runs = std::make_shared<int>(0);
    // Wait for a click, run the handler task, then wait again.
    clicks.First()
        .SelectMany([runs](Unit) { return FromCoroutine([runs] { return Handler(runs, 3); }); })
        .RepeatUntilDestroyed(screen)
        .Subscribe();
    // First takes this click and lets go of the subject, and the handler starts within the call.
    clicks.OnNext(Unit{});
    EXPECT_EQ(*runs, 1);
    clicks.OnNext(Unit{});  // while the handler runs: not seen, not queued
    // The handler needs three frames. Five leave room for it to end and for the repeat to
    // subscribe again.
    rt.StepFrames(5);
    EXPECT_EQ(*runs, 1);
    clicks.OnNext(Unit{});
    EXPECT_EQ(*runs, 2);
    rt.StepFrames(5);
    engine::Destroy(screen);
    rt.StepFrames(2);
    clicks.OnNext(Unit{});
    EXPECT_EQ(*runs, 2) << "destroying the screen ends the loop";
    EXPECT_FALSE(clicks.HasObservers());
}

TEST_F(RxLifetime, RepeatOfAStreamThatEndsAtOnceWaitsAFrameEachTime) {
    std::vector<std::int64_t> frames;
    // Defer calls the lambda on each subscription, so frames logs when each repeat began. Without
    // the pause of a frame, a stream that ends at once would repeat endlessly inside Subscribe.
    auto d = Defer([&] {
                 frames.push_back(rt.Frame());
                 return ReturnUnit();
             })
                 .Repeat()
                 .Subscribe();
    rt.StepFrames(3);
    d.Dispose();
    rt.StepFrames(2);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2, 3}));
}

}  // namespace

namespace {

// A trigger of the kind screens use: a click source completed when its node goes.
class ClickTrigger : public ObservableTriggerBase {
    ENGINE_COMPONENT(ClickTrigger)
public:
    ClickTrigger() = default;
    // Copies only the base. clicks is default-constructed, so a copied trigger does not take over
    // the subscribers of its source.
    ClickTrigger(const ClickTrigger& o) : ObservableTriggerBase(o) {}
    Subject<Unit> clicks;

protected:
    void RaiseOnCompletedOnDestroy() override { clicks.OnCompleted(); }
};

TEST_F(RxLifetime, TriggerComponentCompletesItsStreamsWhenDestroyed) {
    Node* button = Node::Create("Button");
    auto* trigger = button->AddComponent<ClickTrigger>();
    std::vector<Unit> got;
    int completed = 0;
    // No click is ever sent: the completion raised by the destroy makes FirstOrDefault emit a
    // default Unit and then complete.
    trigger->clicks.FirstOrDefault().Subscribe([&](Unit u) { got.push_back(u); },
                                               [](std::exception_ptr) {}, [&] { ++completed; });
    engine::DestroyImmediate(button);
    EXPECT_EQ(got.size(), 1u) << "a pending first-event wait ends with an empty result";
    EXPECT_EQ(completed, 1);
}

TEST_F(RxLifetime, TaskStreamRefusesToStartOffTheMainThread) {
    auto finished = std::make_shared<int>(0);
    std::string error;
    // SelectMany comes before ObserveOnMainThread, so its lambda runs on the worker. Starting the
    // task there yields an error, which the later operator carries to the main thread.
    Start([] {})
        .SelectMany(
            [finished](Unit) { return FromCoroutine([finished] { return Handler(finished, 1); }); })
        .ObserveOnMainThread()
        .Subscribe([](Unit) {}, [&](std::exception_ptr e) { error = engine::Log::Describe(e); });
    WorkerPool::Shared().WaitIdle();
    rt.Step();
    EXPECT_NE(error.find("off the main thread"), std::string::npos);
    // Handler counts in its first statement, so 0 shows that its body did not begin.
    EXPECT_EQ(*finished, 0);
}

}  // namespace
