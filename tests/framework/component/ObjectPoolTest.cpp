/*
 * Exercises a node pool through two entry points: a static manager that looks pools up by template
 * and parents the copies under its own node, and a plain pool built directly from a template, an
 * optional parent and a count. A copy is free when its own active flag is off, so returning one
 * amounts to deactivating it, and asking for one hands out a free copy or grows the list. The
 * tests start a TestRuntime before they create nodes.
 */
#include <gtest/gtest.h>

#include "framework/component/ObjectPoolManager.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;
using Vornex::ObjectPool;
using Vornex::ObjectPoolManager;

namespace {

class Marker : public Component {
    ENGINE_COMPONENT(Marker)
public:
    int value = 0;
};

// Carries a component value and a child node, so a test can tell that a copy took over both and
// not just the root node.
Node* MakeTemplate() {
    Node* t = Node::Create("Bullet");
    t->AddComponent<Marker>()->value = 42;
    Node::Create("Trail", t);
    return t;
}

}  // namespace

TEST(ObjectPoolManager, SpawnFillsSevenThenReusesInOrderThenGrows) {
    TestRuntime rt;
    Node* t = MakeTemplate();
    Node* first = ObjectPoolManager::Spawn(t);
    Node* managerNode = ObjectPoolManager::Instance()->GetNode();
    ObjectPool* pool = ObjectPoolManager::FindPool(t);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->Copies().size(), 7u);
    EXPECT_EQ(first, pool->Copies()[0].Get());
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), managerNode);
    EXPECT_EQ(first->GetComponent<Marker>()->value, 42);
    EXPECT_NE(first->Find("Trail"), nullptr);
    for (std::size_t i = 1; i < 7; ++i) {
        EXPECT_FALSE(pool->Copies()[i]->ActiveSelf());
        EXPECT_EQ(pool->Copies()[i]->Parent(), managerNode);
    }
    // The first spawn already took index 0, so these six calls use up indices 1 to 6, and the call
    // after the loop finds nothing free and must add an eighth copy.
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_EQ(ObjectPoolManager::Spawn(t), pool->Copies()[i].Get());
    Node* eighth = ObjectPoolManager::Spawn(t);
    EXPECT_EQ(pool->Copies().size(), 8u);
    EXPECT_EQ(eighth, pool->Copies()[7].Get());
    EXPECT_TRUE(eighth->ActiveSelf());
    EXPECT_EQ(eighth->Parent(), managerNode);
}

TEST(ObjectPoolManager, DespawnedCopyIsTheNextReturnedAndInitializeKeepsThePool) {
    TestRuntime rt;
    Node* t = MakeTemplate();
    std::vector<Node*> spawned;
    for (int i = 0; i < 7; ++i) spawned.push_back(ObjectPoolManager::Spawn(t));
    ObjectPoolManager::Despawn(spawned[2]);
    ObjectPoolManager::Despawn(spawned[5]);
    // A null node is accepted and leaves the two freed copies as they were.
    ObjectPoolManager::Despawn(nullptr);
    EXPECT_FALSE(spawned[2]->ActiveSelf());
    EXPECT_EQ(ObjectPoolManager::Spawn(t), spawned[2]);
    // The template already has a pool of seven, so asking for three neither shrinks nor replaces
    // it, and copy 5 is still the free one.
    ObjectPoolManager::Initialize(t, 3);
    EXPECT_EQ(ObjectPoolManager::FindPool(t)->Copies().size(), 7u);
    EXPECT_EQ(ObjectPoolManager::Spawn(t), spawned[5]);
}

TEST(ObjectPoolManager, SpawnWithPlacementAndCustomCount) {
    TestRuntime rt;
    Node* t = MakeTemplate();
    Quaternion r = Quaternion::Euler({0, 0, 90});
    Node* n = ObjectPoolManager::Spawn(t, Vector3{1, 2, 3}, r, 2);
    EXPECT_EQ(ObjectPoolManager::FindPool(t)->Copies().size(), 2u);
    EXPECT_EQ(n->Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(n->Rotation(), r);
    // Pools are found by the template node itself: a second template with the same name and
    // content has none.
    EXPECT_EQ(ObjectPoolManager::FindPool(MakeTemplate()), nullptr);
}

TEST(ObjectPoolManager, DelayDespawnDeactivatesAfterTheDelay) {
    TestRuntime rt;
    Node* n = ObjectPoolManager::Spawn(MakeTemplate());
    ObjectPoolManager::DelayDespawn(n, 0.5f);
    // The two checks bracket the half second: 20 frames must add up to less than 0.5 s and 35
    // frames to more, which holds for a frame step between about 0.015 and 0.025 s.
    rt.StepFrames(20);
    EXPECT_TRUE(n->ActiveSelf());
    rt.StepFrames(15);
    EXPECT_FALSE(n->ActiveSelf());
    Node* gone = ObjectPoolManager::Spawn(MakeTemplate());
    ObjectPoolManager::DelayDespawn(gone, 0.1f);
    DestroyImmediate(gone);
    rt.StepFrames(10);  // no use of the destroyed node
}

TEST(ObjectPool, PlainPoolAtTheRootAndFreeMeansOwnFlagOff) {
    TestRuntime rt;
    Node* t = MakeTemplate();
    Node* parent = Node::Create("holder");
    ObjectPool rootPool(t, nullptr, 2);
    EXPECT_EQ(rootPool.Copies()[0]->Parent(), nullptr);
    ObjectPool pool(t, parent, 2);
    Node* a = pool.GetObject();
    Node* b = pool.GetObject();
    parent->SetActive(false);  // the parent's state does not make a copy busy or free
    a->SetActive(false);
    EXPECT_EQ(pool.GetObject(), a);
    // Handing out a switched its own flag on again, and b never gave its flag up, so the pool has
    // to grow to three although the parent is inactive.
    EXPECT_NE(pool.GetObject(), b);
    EXPECT_EQ(pool.Copies().size(), 3u);
    EXPECT_THROW(ObjectPool(nullptr), std::invalid_argument);
}

TEST(ObjectPool, AnInactiveTemplateGivesInactiveGrownCopies) {
    TestRuntime rt;
    Node* t = MakeTemplate();
    t->SetActive(false);
    // With a count of zero the first request already has to grow the pool, and the new copy keeps
    // the template's inactive flag instead of being switched on.
    ObjectPool pool(t, nullptr, 0);
    Node* grown = pool.GetObject();
    EXPECT_FALSE(grown->ActiveSelf());
}
