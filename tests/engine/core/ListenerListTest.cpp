#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;

namespace {

class Owner : public Component {
    ENGINE_COMPONENT(Owner)
};

TEST(ListenerList, AnOwnedListenerNeverFiresOnceItsOwnerIsDestroyed) {
    TestRuntime rt;
    ListenerList<int> list;
    auto* first = Node::Create("first")->AddComponent<Owner>();
    auto* second = Node::Create("second")->AddComponent<Owner>();
    std::vector<int> seen;
    // The first listener destroys the second's owner: in the same pass the second stays silent.
    list.AddListener(first, [&](int v) {
        seen.push_back(v);
        DestroyImmediate(second->GetNode());
    });
    list.AddListener(second, [&](int v) { seen.push_back(-v); });
    list.Invoke(1);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(list.ListenerCount(), 1u);

    // A deferred destroy counts from the end of the frame on.
    Destroy(first->GetNode());
    list.Invoke(2);
    rt.Step();
    list.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.ListenerCount(), 0u);
    EXPECT_THROW(list.AddListener(nullptr, [](int) {}), std::invalid_argument);
}

TEST(ListenerList, AConnectionGoingOutOfScopeDisconnects) {
    ListenerList<> list;
    int calls = 0;
    {
        Connection c = list.AddListener([&] { ++calls; });
        EXPECT_TRUE(c.Connected());
        list.Invoke();
    }
    list.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.ListenerCount(), 0u);

    // Moving hands the listener over; assigning over a live connection ends the old one.
    Connection kept;
    {
        Connection c = list.AddListener([&] { calls += 10; });
        kept = std::move(c);
        EXPECT_FALSE(c.Connected());
    }
    list.Invoke();
    EXPECT_EQ(calls, 11);
    kept = list.AddListener([&] { calls += 100; });
    list.Invoke();
    EXPECT_EQ(calls, 111);
    kept.Disconnect();
    kept.Disconnect();  // twice is harmless
    list.Invoke();
    EXPECT_EQ(calls, 111);
}

TEST(ListenerList, ConnectionsOutliveTheirListAndFollowItWhenMoved) {
    int calls = 0;
    Connection orphan;
    {
        ListenerList<> list;
        orphan = list.AddListener([&] { ++calls; });
    }
    EXPECT_FALSE(orphan.Connected());
    orphan.Disconnect();  // the list is gone: nothing to touch

    // A list moved (a vector of widgets growing) keeps its listeners and their connections.
    std::vector<ListenerList<>> lists(1);
    Connection c = lists[0].AddListener([&] { ++calls; });
    lists.resize(64);
    lists[0].Invoke();
    EXPECT_EQ(calls, 1);
    c.Disconnect();
    lists[0].Invoke();
    EXPECT_EQ(calls, 1);

    // A copy starts with none.
    ListenerList<> original;
    Connection d = original.AddListener([&] { ++calls; });
    ListenerList<> copy(original);
    copy.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(ListenerList, AListenerMayDisconnectItselfAndAThrowingOneDoesNotStopTheRest) {
    tarvik_test::LogCapture log;
    ListenerList<> list;
    int calls = 0;
    std::optional<Connection> self;
    self = list.AddListener([&] {
        ++calls;
        self.reset();  // ends its own connection while running
    });
    Connection thrower = list.AddListener([] { throw std::runtime_error("boom"); });
    Connection after = list.AddListener([&] { calls += 10; });
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(calls, 21);
    EXPECT_TRUE(log.HasError("boom"));
}

}  // namespace
