/*
 * Checks how a component class is held to one instance behind a static slot. Instance() returns
 * the known one, else searches for one, else creates a node for it. Duplicates go in two ways: the
 * inherited Awake removes just the later component, while Instance(), on finding several, keeps
 * the first and destroys the nodes of the others where that does not harm the kept one.
 * DemoManager takes the first way; LenientManager switches it off to reach the second.
 */
#include <gtest/gtest.h>

#include "framework/component/Singleton.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;

namespace {

class DemoManager : public Vornex::Singleton<DemoManager> {
    ENGINE_COMPONENT(DemoManager)
};

// Stands for a manager whose own creation step replaces the duplicate check.
class LenientManager : public Vornex::Singleton<LenientManager> {
    ENGINE_COMPONENT(LenientManager)
protected:
    // With the inherited step a second component would be gone before Instance() could ever find
    // two.
    void Awake() override {}
};

}  // namespace

TEST(Singleton, NoneInAnySceneCreatesOneNamedNodeThatSurvivesLoads) {
    TestRuntime rt;
    // The empty scene brings no manager of its own, so the one found after the load must be the
    // survivor.
    rt->RegisterScene("Next", [](Scene&) {});
    DemoManager* first = DemoManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode()->Name(), "DemoManager");
    EXPECT_EQ(first->GetNode()->GetScene(), rt->PersistentScene());
    EXPECT_EQ(DemoManager::Instance(), first);
    rt->LoadScene("Next");
    rt.Step();
    EXPECT_EQ(DemoManager::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<DemoManager>().size(), 1u);
}

TEST(Singleton, OnePlacedInTheSceneIsFoundAndNotMarkedToSurvive) {
    TestRuntime rt;
    Node* placed = Node::Create("Managers");
    auto* m = placed->AddComponent<DemoManager>();
    EXPECT_EQ(DemoManager::Instance(), m);
    // Just an instance made on demand is moved to the persistent scene; a placed one stays in the
    // scene it was put in.
    EXPECT_NE(placed->GetScene(), rt->PersistentScene());
}

TEST(Singleton, ASecondPlacedComponentDestroysItselfButKeepsItsNode) {
    TestRuntime rt;
    auto* first = Node::Create("a")->AddComponent<DemoManager>();
    Node* b = Node::Create("b");
    // The component is destroyed while it is being added, so the result goes into a Ref, which
    // then reads as false; a raw pointer would dangle.
    Ref<DemoManager> second = b->AddComponent<DemoManager>();
    EXPECT_FALSE(second);
    EXPECT_FALSE(b->IsDestroyed());
    EXPECT_EQ(DemoManager::Instance(), first);
}

TEST(Singleton, ThreeFoundKeepsTheFirstAndDestroysTheOtherNodesAtOnce) {
    TestRuntime rt;
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Node* c = Node::Create("c");
    auto* first = a->AddComponent<LenientManager>();
    b->AddComponent<LenientManager>();
    c->AddComponent<LenientManager>();
    // Taken before Instance() runs, because b and c may not be touched afterwards. No frame is
    // stepped in between, so the nodes must go within the call itself.
    Ref<Node> rb = b, rc = c;
    EXPECT_EQ(LenientManager::Instance(), first);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(a->IsDestroyed());
    EXPECT_EQ(LenientManager::Instance(), first);
}

TEST(Singleton, ADuplicateOnAnAncestorOfTheKeptInstanceRemovesOnlyTheComponent) {
    TestRuntime rt;
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    auto* kept = child->AddComponent<LenientManager>();  // reported first: created first
    // Destroying the parent node would take the child and the kept instance with it, and so would
    // destroying the child node for the sake of its second component. Both duplicates must
    // therefore go as components alone.
    Ref<LenientManager> upper = parent->AddComponent<LenientManager>();
    Ref<LenientManager> beside = child->AddComponent<LenientManager>();
    EXPECT_EQ(LenientManager::Instance(), kept);
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_FALSE(upper);
    EXPECT_FALSE(beside);
    EXPECT_FALSE(parent->IsDestroyed());
    EXPECT_FALSE(child->IsDestroyed());
}

TEST(Singleton, ADuplicateArrivingWithANewSceneRemovesItselfAndTheOldStays) {
    TestRuntime rt;
    Ref<DemoManager> fresh;
    // The builder runs during the load, while the instance made on demand is still alive, so the
    // newcomer is the duplicate although its scene is the newer one.
    rt->RegisterScene("Main", [&](Scene&) {
        Node* n = Node::Create("FromScene");
        fresh = n->AddComponent<DemoManager>();
    });
    DemoManager* old = DemoManager::Instance();
    rt->LoadScene("Main");
    rt.Step();
    EXPECT_FALSE(fresh);
    EXPECT_NE(Node::FindByName("FromScene"), nullptr);
    EXPECT_EQ(DemoManager::Instance(), old);
}

TEST(Singleton, DestroyAndQuitClearTheSlotSoAFreshOneIsMade) {
    TestRuntime rt;
    DemoManager* first = DemoManager::Instance();
    Ref<DemoManager> ref = first;
    EXPECT_EQ(DemoManager::ExistingInstance(), first);
    // Destroy takes effect with the frame, hence the step before the Ref and the slot are checked.
    Destroy(first->GetNode());
    rt.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(DemoManager::ExistingInstance(), nullptr);
    DemoManager* second = DemoManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());

    // Quitting empties the slot but leaves the component alive, so the next Instance() finds the
    // same object by its search and does not create a third.
    Application::Quit();
    EXPECT_EQ(DemoManager::ExistingInstance(), nullptr);
    EXPECT_EQ(DemoManager::Instance(), second);  // found again in the scene
}

TEST(Singleton, EachRuntimeStartsWithoutAnInstance) {
    Ref<DemoManager> before;
    {
        TestRuntime rt;
        before = DemoManager::Instance();
    }
    EXPECT_FALSE(before);
    TestRuntime rt;
    EXPECT_EQ(DemoManager::ExistingInstance(), nullptr);
    EXPECT_NE(DemoManager::Instance(), nullptr);
}
