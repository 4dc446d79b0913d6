#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/task/Task.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {

class Owner : public Component {
    ENGINE_COMPONENT(Owner)
};

struct HeldAwaiter {
    std::shared_ptr<int> held;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle) {}
    void await_resume() {}
};

// Predicates and awaiters are named before the co_await (see Task.h).
Task PredicateWait(std::shared_ptr<int> p) {
    auto ready = [p] { return *p == 1; };
    co_await WaitUntil(ready);
}

Task NegatedWait(std::shared_ptr<int> p) {
    auto waiting = [p] { return *p == 0; };
    co_await WaitWhile(waiting);
}

Task CustomAwaiterWait(std::shared_ptr<int> p) {
    HeldAwaiter forever{p};
    co_await forever;
}

Task NestedWait(std::shared_ptr<int> p) {
    co_await PredicateWait(p);
}

}  // namespace

// A task stopped while it waits releases everything it holds exactly once.
TEST(StoppedWaits, ReleaseWhatTheTaskHeldExactlyOnce) {
    struct Case {
        const char* name;
        Task (*make)(std::shared_ptr<int>);
    };
    const Case cases[] = {{"predicate", PredicateWait},
                          {"negated", NegatedWait},
                          {"custom awaiter", CustomAwaiterWait},
                          {"nested", NestedWait}};
    for (const Case& c : cases) {
        auto held = std::make_shared<int>(0);
        {
            tarvik_test::TestRuntime rt;
            Node* node = Node::Create("owner");
            node->AddComponent<Owner>()->StartCoroutine(c.make(held));
            rt.StepFrames(2);
            EXPECT_GT(held.use_count(), 1) << c.name;
            Destroy(node);
            rt.Step();
        }
        EXPECT_EQ(held.use_count(), 1) << c.name;
    }
}

TEST(StoppedWaits, RuntimeShutdownReleasesWaitingTasks) {
    auto held = std::make_shared<int>(0);
    {
        tarvik_test::TestRuntime rt;
        Node::Create("owner")->AddComponent<Owner>()->StartCoroutine(PredicateWait(held));
        rt.StepFrames(2);
    }
    EXPECT_EQ(held.use_count(), 1);
}
