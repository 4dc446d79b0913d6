#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/task/Task.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;

namespace {

class Host : public Component {
    ENGINE_COMPONENT(Host)
};

struct Probe {
    std::vector<std::string> steps;
    std::int64_t frameAt = -1;
};

Task AfterNextFrame(Probe* p) {
    p->steps.push_back("begin");
    co_await NextFrame();
    p->frameAt = Time::FrameCount();
    p->steps.push_back("end");
}

Task ScaledWait(Probe* p, double seconds) {
    co_await WaitForSeconds(seconds);
    p->frameAt = Time::FrameCount();
}

Task RealWait(Probe* p, double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    p->frameAt = Time::FrameCount();
}

Task Until(Probe* p, const bool* flag) {
    auto raised = [flag] { return *flag; };
    co_await WaitUntil(raised);
    p->frameAt = Time::FrameCount();
}

Task Fails(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task FailsAtOnce() {
    throw std::runtime_error("first step failed");
    co_return;
}

Task CatchesNested(Probe* p) {
    try {
        co_await Fails("nested failure");
    } catch (const std::exception& e) {
        p->steps.push_back(e.what());
    }
    p->frameAt = Time::FrameCount();
}

Task Child(Probe* p, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    p->steps.push_back("child done");
}

Task Parent(Probe* p) {
    co_await Child(p, 2);
    p->steps.push_back("parent resumed");
    p->frameAt = Time::FrameCount();
}

Task AwaitsHandle(Probe* p, TaskHandle h) {
    co_await h;
    p->frameAt = Time::FrameCount();
}

Task Forever(Probe* p) {
    for (;;) {
        co_await NextFrame();
        p->steps.push_back("tick");
    }
}

Task EndOfFrame(std::vector<std::string>* log) {
    co_await WaitForEndOfFrame();
    log->push_back("end of frame");
}

Task StopsOwnNode(Probe* p, Ref<Node> node) {
    co_await NextFrame();
    DestroyImmediate(node.Get());
    p->steps.push_back("after destroy");  // the step runs on until it yields
    co_await NextFrame();
    p->steps.push_back("never");
}

class LateLogger : public Component {
    ENGINE_COMPONENT(LateLogger)
public:
    std::vector<std::string>* log = nullptr;

protected:
    void LateUpdate() override {
        if (log) log->push_back("late update");
    }
};

}  // namespace

TEST(Tasks, FirstStepRunsAtOnceAndNextFrameResumesOnTheNextFrame) {
    TestRuntime rt;
    auto* host = Node::Create("h")->AddComponent<Host>();
    Probe p;
    rt.Step();  // frame 1
    TaskHandle h = host->StartCoroutine(AfterNextFrame(&p));
    EXPECT_EQ(p.steps, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.IsRunning());
    rt.Step();  // frame 2
    EXPECT_EQ(p.frameAt, 2);
    EXPECT_TRUE(h.IsDone());
}

// Frames of 0.25 s; a wait started on frame 1 for `seconds` of scaled time.
struct ScaledCase {
    float timeScale;
    double seconds;
    std::int64_t expectedFrame;  // -1: still waiting after 20 frames
};

class ScaledWaits : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledWaits, EndOnTheExactFrame) {
    const ScaledCase c = GetParam();
    TestRuntime rt;
    auto* host = Node::Create("h")->AddComponent<Host>();
    Time::SetTimeScale(c.timeScale);
    rt.Step(0.25f);
    Probe p;
    host->StartCoroutine(ScaledWait(&p, c.seconds));
    rt.StepFrames(20, 0.25f);
    EXPECT_EQ(p.frameAt, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ScaledWaits,
                         ::testing::Values(ScaledCase{1.0f, 1.0, 5}, ScaledCase{2.0f, 1.0, 3},
                                           ScaledCase{0.0f, 1.0, -1}, ScaledCase{1.0f, 0.0, 2},
                                           ScaledCase{0.5f, 1.0, 9}),
                         [](const auto& info) {
                             const ScaledCase& c = info.param;
                             return "scale" + std::to_string(int(c.timeScale * 10)) + "_wait" +
                                    std::to_string(int(c.seconds * 10));
                         });

TEST(Tasks, RealTimeWaitIgnoresTimeScale) {
    for (float scale : {0.0f, 1.0f, 2.0f}) {
        TestRuntime rt;
        auto* host = Node::Create("h")->AddComponent<Host>();
        Time::SetTimeScale(scale);
        rt.Step(0.25f);
        Probe p;
        host->StartCoroutine(RealWait(&p, 1.0));
        rt.StepFrames(10, 0.25f);
        EXPECT_EQ(p.frameAt, 5) << "time scale " << scale;
    }
}

TEST(Tasks, SixtyFramesOfASixtiethMakeOneSecond) {
    TestRuntime rt;
    auto* host = Node::Create("h")->AddComponent<Host>();
    Probe p;
    host->StartCoroutine(ScaledWait(&p, 1.0));  // started before frame 1, at time 0
    rt.StepFrames(61);
    EXPECT_EQ(p.frameAt, 60);
}

TEST(Tasks, WaitUntilChecksAtOnceThenEveryFrame) {
    TestRuntime rt;
    auto* host = Node::Create("h")->AddComponent<Host>();
    bool flag = true;
    Probe now;
    rt.Step();
    host->StartCoroutine(Until(&now, &flag));
    EXPECT_EQ(now.frameAt, 1) << "a predicate already true does not wait a frame";

    flag = false;
    Probe later;
    host->StartCoroutine(Until(&later, &flag));
    rt.StepFrames(3);
    EXPECT_EQ(later.frameAt, -1);
    flag = true;
    rt.Step();
    EXPECT_EQ(later.frameAt, 5);
}

TEST(Tasks, NestedTaskResumesItsParentOnTheFrameItEnds) {
    TestRuntime rt;
    auto* host = Node::Create("h")->AddComponent<Host>();
    Probe p;
    host->StartCoroutine(Parent(&p));
    rt.StepFrames(2);
    EXPECT_EQ(p.steps, (std::vector<std::string>{"child done", "parent resumed"}));
    EXPECT_EQ(p.frameAt, 2);
}

TEST(Tasks, AwaitingAHandleEndsWhenThatTaskEnds) {
    TestRuntime rt;
    auto* host = Node::Create("h")->AddComponent<Host>();
    Probe inner, outer;
    TaskHandle h = host->StartCoroutine(Child(&inner, 3));
    host->StartCoroutine(AwaitsHandle(&outer, h));
    rt.StepFrames(2);
    EXPECT_EQ(outer.frameAt, -1);
    rt.Step();
    EXPECT_EQ(outer.frameAt, 3);
}

TEST(Tasks, ErrorReachesTheAwaitingTask) {
    TestRuntime rt;
    tarvik_test::LogCapture log;
    auto* host = Node::Create("h")->AddComponent<Host>();
    Probe p;
    host->StartCoroutine(CatchesNested(&p));
    rt.StepFrames(2);
    EXPECT_EQ(p.steps, (std::vector<std::string>{"nested failure"}));
    EXPECT_EQ(p.frameAt, 1);
    EXPECT_TRUE(log.Errors().empty()) << "a handled error is not reported";
}

TEST(Tasks, FailingTaskIsReportedAndTheLoopGoesOn) {
    TestRuntime rt;
    tarvik_test::LogCapture log;
    auto* host = Node::Create("h")->AddComponent<Host>();
    Probe p;
    TaskHandle failing = host->StartCoroutine(Fails("top-level failure"));
    TaskHandle atOnce = host->StartCoroutine(FailsAtOnce());
    host->StartCoroutine(Forever(&p));
    EXPECT_TRUE(atOnce.Failed());
    rt.StepFrames(3);
    EXPECT_TRUE(failing.Failed());
    EXPECT_TRUE(log.HasError("top-level failure"));
    EXPECT_TRUE(log.HasError("first step failed"));
    EXPECT_EQ(p.steps.size(), 3u);
}

TEST(Tasks, StopWithOwnerDestroyedOrNodeDeactivated) {
    TestRuntime rt;
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Node* c = Node::Create("c");
    Probe pa, pb, pc;
    TaskHandle ha = a->AddComponent<Host>()->StartCoroutine(Forever(&pa));
    TaskHandle hb = b->AddComponent<Host>()->StartCoroutine(Forever(&pb));
    auto* hostC = c->AddComponent<Host>();
    TaskHandle hc = hostC->StartCoroutine(Forever(&pc));
    rt.Step();
    Destroy(a);
    b->SetActive(false);
    hostC->SetEnabled(false);  // disabling the component alone does not stop its tasks
    rt.StepFrames(3);
    EXPECT_EQ(pa.steps.size(), 2u);  // a deferred destroy lets the frame it was asked in run
    EXPECT_EQ(pb.steps.size(), 1u);
    EXPECT_EQ(pc.steps.size(), 4u);
    EXPECT_TRUE(ha.IsDone());
    EXPECT_TRUE(hb.IsDone());
    EXPECT_TRUE(hc.IsRunning());
    b->SetActive(true);
    rt.Step();
    EXPECT_EQ(pb.steps.size(), 1u) << "a stopped task does not come back with its node";
}

namespace {
// Logs its id when its frame goes, whether it ended or was stopped.
struct GoneLog {
    std::vector<int>* log;
    int id;
    ~GoneLog() { log->push_back(id); }
};

Task WaitsFrames(std::vector<int>* log, int id, int frames) {
    GoneLog gone{log, id};
    for (int i = 0; frames < 0 || i < frames; ++i) co_await NextFrame();
}
}  // namespace

TEST(Tasks, AComponentWithManyTasksStopsTheRestInStartingOrder) {
    TestRuntime rt;
    auto* host = Node::Create("a")->AddComponent<Host>();
    std::vector<int> gone;
    std::vector<TaskHandle> handles;
    // Every seventh runs on; the others end over the next frames, out of starting order.
    for (int id = 0; id < 200; ++id)
        handles.push_back(host->StartCoroutine(WaitsFrames(&gone, id, id % 7 ? 1 + id % 5 : -1)));
    rt.StepFrames(6);
    for (int id = 200; id < 210; ++id)
        handles.push_back(host->StartCoroutine(WaitsFrames(&gone, id, -1)));
    host->StopCoroutine(handles[21]);
    EXPECT_TRUE(handles[21].IsDone());
    gone.clear();
    host->StopAllCoroutines();
    std::vector<int> expected;
    for (int id = 0; id < 210; ++id)
        if ((id >= 200 || id % 7 == 0) && id != 21) expected.push_back(id);
    EXPECT_EQ(gone, expected);
    for (const TaskHandle& h : handles) EXPECT_TRUE(h.IsDone());
}

TEST(Tasks, StopByHandleAndStartOnInactiveNodeFails) {
    TestRuntime rt;
    tarvik_test::LogCapture log;
    Node* a = Node::Create("a");
    auto* host = a->AddComponent<Host>();
    Probe p;
    TaskHandle h = host->StartCoroutine(Forever(&p));
    rt.Step();
    h.Stop();
    rt.StepFrames(2);
    EXPECT_EQ(p.steps.size(), 1u);
    a->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Forever(&p)).IsValid());
    EXPECT_FALSE(log.Errors().empty());
}

TEST(Tasks, TaskMayDestroyItsOwnNode) {
    TestRuntime rt;
    Node* a = Node::Create("a");
    Probe p;
    a->AddComponent<Host>()->StartCoroutine(StopsOwnNode(&p, Ref<Node>(a)));
    rt.StepFrames(3);
    EXPECT_EQ(p.steps, (std::vector<std::string>{"after destroy"}));
}

TEST(Tasks, EndOfFrameWaitRunsAfterLateUpdate) {
    std::vector<std::string> log;
    TestRuntime rt;
    Node* a = Node::Create("a");
    a->AddComponent<LateLogger>()->log = &log;
    a->AddComponent<Host>()->StartCoroutine(EndOfFrame(&log));
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late update", "end of frame"}));
}

TEST(Tasks, SignalResumesWaitersInTheSameFrame) {
    TestRuntime rt;
    auto* host = Node::Create("h")->AddComponent<Host>();
    TaskSignal signal;
    struct Waiter {
        static Task Run(TaskSignal s, Probe* p) {
            co_await s;
            p->frameAt = Time::FrameCount();
        }
    };
    Probe p;
    host->StartCoroutine(Waiter::Run(signal, &p));
    rt.Step();
    signal.Set();
    rt.Step();
    EXPECT_EQ(p.frameAt, 2);
}

TEST(Tasks, DeepChainOfNestedTasksUnwindsThroughTheQueue) {
    TestRuntime rt;
    auto* host = Node::Create("h")->AddComponent<Host>();
    struct Chain {
        static Task Down(int depth, int* reached) {
            if (depth == 0) {
                co_await NextFrame();
                *reached = 1;
                co_return;
            }
            co_await Down(depth - 1, reached);
        }
    };
    int reached = 0;
    TaskHandle h = host->StartCoroutine(Chain::Down(2000, &reached));
    rt.Step();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(h.IsDone());
}
