#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::Journal;
using tarvik_test::Recorder;
using tarvik_test::TestRuntime;

namespace {

Recorder* AddRecorder(Node* node, Journal& j, std::string label = "R", bool enabled = true) {
    // Awake/OnEnable run inside AddComponent, before the journal could be set; record them
    // by attaching to an inactive node first when the test needs them.
    bool wasActive = node->ActiveSelf();
    node->SetActive(false);
    auto* r = node->AddComponent<Recorder>();
    r->journal = &j;
    r->label = std::move(label);
    r->SetEnabled(enabled);
    node->SetActive(wasActive);
    return r;
}

class Watcher : public Component {
    ENGINE_COMPONENT(Watcher)
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

}  // namespace

TEST(Lifecycle, AddedToActiveNodeRunsAwakeEnableThenStartBeforeFirstUpdate) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    Node* n = Node::Create("a");
    AddRecorder(n, j);
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable"}));
    j.clear();
    rt.Step();
    EXPECT_EQ(j, (Journal{"R.Start", "R.Update", "R.LateUpdate"}));
    j.clear();
    rt.Step();
    EXPECT_EQ(j, (Journal{"R.Update", "R.LateUpdate"}));
}

TEST(Lifecycle, InactiveNodeDefersAwakeUntilActivated) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    Node* n = Node::Create("a");
    n->SetActive(false);
    auto* r = n->AddComponent<Recorder>();
    r->journal = &j;
    rt.Step();
    EXPECT_TRUE(j.empty());
    n->SetActive(true);
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable"}));
}

TEST(Lifecycle, DeactivateAndReactivateDoNotRepeatAwakeOrStart) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    Node* parent = Node::Create("p");
    Node* child = Node::Create("c", parent);
    AddRecorder(child, j);
    rt.Step();
    j.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    rt.Step();
    parent->SetActive(true);
    rt.Step();
    EXPECT_EQ(j, (Journal{"R.OnDisable", "R.OnEnable", "R.Update", "R.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentIsAwakeButNotUpdated) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    Node* n = Node::Create("a");
    auto* r = AddRecorder(n, j, "R", false);
    rt.Step();
    EXPECT_EQ(j, (Journal{"R.Awake"}));
    r->SetEnabled(true);
    rt.Step();
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

TEST(Lifecycle, DestroyInTheMiddleOfAFrameTakesEffectAfterTheFrame) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    auto* ra = AddRecorder(a, j, "A");
    AddRecorder(b, j, "B");
    Ref<Node> bref(b);
    rt.Step();
    j.clear();
    ra->onUpdate = [&](Recorder&) {
        Destroy(b);
        EXPECT_TRUE(bref) << "a deferred destroy is not seen before the end of the frame";
    };
    rt.Step();
    EXPECT_EQ(j, (Journal{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable",
                          "B.OnDestroy"}));
    EXPECT_FALSE(bref);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    Node* a = Node::Create("a");
    auto* ra = AddRecorder(a, j, "A");
    rt.Step();
    j.clear();
    Node* late = nullptr;
    ra->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        late = Node::Create("late");
        auto* r = late->AddComponent<Recorder>();
        r->journal = &j;
        r->label = "N";
    };
    rt.Step();
    EXPECT_EQ(j, (Journal{"A.Update", "A.LateUpdate"}));
    j.clear();
    rt.Step();
    EXPECT_EQ(j, (Journal{"N.Start", "A.Update", "N.Update", "A.LateUpdate", "N.LateUpdate"}));
}

TEST(Lifecycle, CallbackMayDestroyItsOwnNodeImmediately) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    Node* a = Node::Create("a");
    auto* ra = AddRecorder(a, j, "A");
    Ref<Node> ref(a);
    ra->onUpdate = [](Recorder& self) { DestroyImmediate(self.GetNode()); };
    rt.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(
        j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"}));
    rt.Step();  // nothing left to call
}

TEST(Lifecycle, DestroyingAComponentLeavesItsNode) {
    Journal j;  // outlives the runtime, whose teardown still writes to it
    TestRuntime rt;
    Node* a = Node::Create("a");
    auto* r = AddRecorder(a, j);
    Ref<Recorder> ref(r);
    Destroy(r);
    EXPECT_TRUE(ref);
    rt.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(a->IsDestroyed());
}

TEST(Lifecycle, DelayedDestroyWaitsForScaledSeconds) {
    TestRuntime rt;
    Node* a = Node::Create("a");
    Ref<Node> ref(a);
    Destroy(a, 0.5f);
    rt.StepFrames(4, 0.1f);
    EXPECT_TRUE(ref);
    rt.Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ExceptionInUpdateIsReportedAndTheLoopGoesOn) {
    Journal j;
    TestRuntime rt;
    tarvik_test::LogCapture log;
    auto* ra = AddRecorder(Node::Create("a"), j, "A");
    AddRecorder(Node::Create("b"), j, "B");
    ra->onUpdate = [](Recorder&) { throw std::runtime_error("boom in update"); };
    rt.Step();
    EXPECT_TRUE(log.HasError("boom in update"));
    EXPECT_NE(std::find(j.begin(), j.end(), "B.Update"), j.end());
}

TEST(Lifecycle, PauseAndQuitReachLiveComponents) {
    TestRuntime rt;
    auto* w = Node::Create("w")->AddComponent<Watcher>();
    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::Quit();
    EXPECT_EQ(w->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(Application::QuitRequested());
}

namespace {

class Counter : public Component {
    ENGINE_COMPONENT(Counter)
public:
    int updates = 0;
    int lates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};

class LateOnly : public Component {
    ENGINE_COMPONENT(LateOnly)
public:
    int lates = 0;

protected:
    void LateUpdate() override { ++lates; }
};

class Quiet : public Component {
    ENGINE_COMPONENT(Quiet)
};

}  // namespace

// Components that never act per frame are passed over; those that do keep every call, however
// the registry around them is compacted or refilled, and whichever of the two calls they take.
TEST(Lifecycle, PerFrameCallsReachEveryComponentThatTakesThemAcrossRegistryChanges) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Node* quietNode = Node::Create("quiet", root);
    quietNode->AddComponent<Quiet>();
    auto* counter = Node::Create("counter", root)->AddComponent<Counter>();
    auto* lateOnly = Node::Create("late", root)->AddComponent<LateOnly>();
    rt.Step();
    rt.Step();
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(counter->lates, 2);
    EXPECT_EQ(lateOnly->lates, 2);

    // The quiet one's slot goes; the others move down into it.
    DestroyImmediate(quietNode);
    rt.Step();
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(lateOnly->lates, 3);

    // Newcomers after the move: a quiet one in a slot past the others, and a counter.
    Node::Create("quiet2", root)->AddComponent<Quiet>();
    auto* second = Node::Create("counter2", root)->AddComponent<Counter>();
    rt.Step();
    rt.Step();
    EXPECT_EQ(counter->updates, 5);
    EXPECT_EQ(lateOnly->lates, 5);
    EXPECT_EQ(second->updates, 2);
    EXPECT_EQ(second->lates, 2);

    // Switched off and on again, a counter is called again.
    second->SetEnabled(false);
    rt.Step();
    second->SetEnabled(true);
    rt.Step();
    EXPECT_EQ(second->updates, 3);
}
