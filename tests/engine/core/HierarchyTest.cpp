/*
 * Checks the node tree and the component lookups against small models kept by the tests. Nodes are
 * created, moved, copied and destroyed, and after each change the engine's order, indices and
 * search results are compared with a plain vector or with known values. Several tests look
 * something up before a change as well as after it, because a remembered result or a gap in a list
 * could otherwise go stale unseen. A runtime comes before the first node in each test, since nodes
 * live in its scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;

namespace {

// The value tells instances apart in search results. Derived inherits it, so a search for Base
// must return both kinds and a search for Derived just the one.
class Base : public Component {
    ENGINE_COMPONENT(Base)
public:
    int value = 0;
};

class Derived : public Base {
    ENGINE_COMPONENT(Derived)
};

// Holds a reference into its own tree, which Instantiate must point at the copy.
class Linker : public Component {
    ENGINE_COMPONENT(Linker)
public:
    Ref<Node> target;
    Ref<Node> outside;
    // Instantiate has this called on the copy. Both references go through the map: one to a node
    // inside the copied tree changes to its copy, and one to a node outside stays as it is.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(target);
        map.Remap(outside);
    }
};

// Rotation and division by scale leave small rounding errors, so each axis is compared with a
// tolerance.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(Hierarchy, ChildrenOrderSiblingIndexAndPaths) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", root);
    Node* c = Node::Create("c", root);
    Node::Create("leaf", b);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // The order becomes c, a, b, which leaves a at index 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetSiblingIndex(99);  // clamped to the last place
    EXPECT_EQ(root->GetChild(2), b);
    EXPECT_EQ(root->Find("b/leaf")->Name(), "leaf");
    EXPECT_EQ(root->Find("b/none"), nullptr);
    // Each part of a path names a direct child. The leaf exists under b, but it must not be found
    // through a.
    EXPECT_EQ(root->Find("a/leaf"), nullptr);
}

// Nodes leave and join a crowded parent in every order (as pooled effects do): each one's
// sibling index stays its real place and the others keep their order.
TEST(Hierarchy, SiblingsStayInOrderAsNodesComeAndGoInACrowd) {
    TestRuntime rt;
    Node* pool = Node::Create("pool");
    Node* other = Node::Create("other");
    std::vector<Node*> model;  // what pool's children must be, in order
    for (int i = 0; i < 300; ++i) model.push_back(Node::Create("n" + std::to_string(i), pool));
    // ASSERT macros need a function that returns void, and a failed one leaves just this lambda.
    // Each child is checked both ways, from index to node and from node to index.
    auto check = [&](const char* when) {
        ASSERT_EQ(pool->ChildCount(), model.size()) << when;
        for (std::size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(pool->GetChild(i), model[i]) << when << " at " << i;
            ASSERT_EQ(model[i]->GetSiblingIndex(), static_cast<int>(i)) << when;
        }
    };
    // A fixed seed makes every run take the same steps, so a failure can be repeated. The low bits
    // of such a generator repeat quickly, hence the shift before the remainder.
    unsigned seed = 7;
    auto next = [&](std::size_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::size_t>((seed >> 8) % n);
    };
    std::vector<Node*> away;
    for (int round = 0; round < 400; ++round) {
        // A pick whose list is empty falls through to the last branch. While no node is away, for
        // example, a pick of 1 destroys a child instead of bringing one back.
        const std::size_t pick = next(4);
        if (pick == 0 && !model.empty()) {  // out to another parent, from anywhere
            const std::size_t i = next(model.size());
            model[i]->SetParent(other, false);
            away.push_back(model[i]);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (pick == 1 && !away.empty()) {  // back, to the end
            const std::size_t i = next(away.size());
            away[i]->SetParent(pool, false);
            model.push_back(away[i]);
            away.erase(away.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (pick == 2 && !model.empty()) {  // moved within
            const std::size_t from = next(model.size()), to = next(model.size());
            Node* n = model[from];
            // The target index is the place after the move. Moving b to 3 in a, b, c, d, e gives
            // a, c, d, b, e, which is why the model erases first and then inserts at the same
            // index.
            n->SetSiblingIndex(static_cast<int>(to));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(from));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), n);
        } else if (!model.empty()) {  // destroyed now
            const std::size_t i = next(model.size());
            DestroyImmediate(model[i]);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Reading indices closes the gaps that removals leave. Checking on every 50th round alone
        // lets gaps pile up between the checks.
        if (round % 50 == 0) check("during");
    }
    check("at the end");
    for (Node* n : away) EXPECT_EQ(n->Parent(), other);
    // The copy is made from a parent that has been through all the churn. Its children must still
    // be numbered from 0 without holes.
    Node* copy = Instantiate(pool, other);
    ASSERT_EQ(copy->ChildCount(), model.size());
    for (std::size_t i = 0; i < copy->ChildCount(); ++i)
        EXPECT_EQ(copy->GetChild(i)->GetSiblingIndex(), static_cast<int>(i));
}

// Gaps left by removals at the front, the back and in the middle: walks over the children
// (which skip the gaps) and index reads (which close them) agree with a plain model, and nodes
// that join later land at the end.
TEST(Hierarchy, OrderHoldsWhileRemovalsLeaveGapsAnywhere) {
    struct Case {
        const char* name;
        std::vector<int> removals;  // names of the nodes taken out, in that order
        // When true, indices are read after every removal, so each gap is closed before the next
        // one appears. When false, the gaps build up until the check that follows the last
        // removal.
        bool readIndicesEachStep;
    };
    const std::vector<Case> cases = {
        {"front first", {0, 1, 2, 3, 4, 5, 6, 7}, false},
        {"back first", {11, 10, 9, 8, 7, 6}, false},
        {"middle out", {6, 5, 7, 4, 8, 3, 9}, false},
        {"middle then the ends", {3, 6, 9, 0, 11, 1, 10}, false},
        {"every third, reading as it goes", {2, 5, 8, 11, 0, 3}, true},
        {"front and middle, reading as it goes", {0, 6, 1, 7, 2, 5}, true},
        {"all of them", {5, 0, 11, 1, 10, 2, 9, 3, 8, 4, 7, 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime rt;
        Node* parent = Node::Create("parent");
        Node* elsewhere = Node::Create("elsewhere");
        std::vector<Node*> nodes, model;
        for (int i = 0; i < 12; ++i) {
            nodes.push_back(Node::Create("n" + std::to_string(i), parent));
            Node::Create("leaf", nodes.back());
        }
        model = nodes;
        // This walk reads no index, so it leaves the gaps in place. Every child has a leaf of its
        // own, and the parent test keeps those out of the list.
        auto walked = [&] {
            std::vector<Node*> out;
            for (Node* n : parent->Descendants(false))
                if (n->Parent() == parent) out.push_back(n);
            return out;
        };
        auto checkIndices = [&] {
            ASSERT_EQ(parent->ChildCount(), model.size());
            for (std::size_t i = 0; i < model.size(); ++i) {
                EXPECT_EQ(parent->GetChild(i), model[i]) << i;
                EXPECT_EQ(model[i]->GetSiblingIndex(), static_cast<int>(i));
            }
        };
        for (std::size_t k = 0; k < c.removals.size(); ++k) {
            Node* gone = nodes[static_cast<std::size_t>(c.removals[k])];
            // Even steps move the node to another parent and odd steps destroy it with its leaf,
            // so both ways of leaving a gap are mixed in each case.
            if (k % 2)
                DestroyImmediate(gone);
            else
                gone->SetParent(elsewhere, false);
            std::erase(model, gone);
            EXPECT_EQ(walked(), model) << "after " << k;
            EXPECT_EQ(parent->ChildCount(), model.size());
            // Finding the last child by name means passing over every gap before it. The check is
            // skipped once the model is empty, where back() would be undefined.
            if (!model.empty())
                EXPECT_EQ(parent->Find(model.back()->Name() + "/leaf")->Parent(), model.back());
            // No node here has a Base, so the search has to run through the whole tree, gaps
            // included, and come back empty.
            EXPECT_EQ(parent->GetComponentsInChildren<Base>().size(), 0u);
            if (c.readIndicesEachStep) checkIndices();
        }
        checkIndices();
        // Joining after the gaps: at the end, then moved to the front and back again.
        Node* late = Node::Create("late", parent);
        // In the case that removes every node this is the sole child, so its first place and its
        // last place are the same index 0.
        model.push_back(late);
        EXPECT_EQ(walked(), model);
        late->SetAsFirstSibling();
        model.pop_back();
        model.insert(model.begin(), late);
        checkIndices();
        late->SetAsLastSibling();
        model.erase(model.begin());
        model.push_back(late);
        checkIndices();
        EXPECT_EQ(parent->GetChild(model.size() - 1), late);
        // The last valid index is one below the count, and asking for the count itself throws.
        EXPECT_THROW(parent->GetChild(model.size()), std::out_of_range);
    }
}

// A component's children of one kind come back in sibling order after a mixed churn, and the
// scene's roots keep theirs as roots are reparented and come back.
TEST(Hierarchy, SceneRootsAndLookupsKeepOrderThroughReparenting) {
    TestRuntime rt;
    std::vector<Node*> roots;
    for (int i = 0; i < 8; ++i) {
        roots.push_back(Node::Create("r" + std::to_string(i)));
        roots.back()->AddComponent<Base>()->value = i;
    }
    Scene* scene = rt->ActiveScene();
    auto rootOrder = [&] {
        std::vector<Node*> out;
        // Keeping just the names that start with "r" makes the expected lists independent of other
        // roots the scene may hold.
        for (Node* r : scene->Roots())
            if (r->Name().starts_with("r")) out.push_back(r);
        return out;
    };
    Node* holder = roots[0];
    roots[3]->SetParent(holder);  // from the middle of the roots
    roots[7]->SetParent(holder);  // from their end
    roots[1]->SetParent(holder);  // from near their start
    EXPECT_EQ(rootOrder(), (std::vector<Node*>{roots[0], roots[2], roots[4], roots[5], roots[6]}));
    std::vector<int> values;
    // The search starts with the holder's own component and goes on through its children in the
    // order they joined: 0, then 3, 7, 1.
    for (Base* b : holder->GetComponentsInChildren<Base>()) values.push_back(b->value);
    EXPECT_EQ(values, (std::vector<int>{0, 3, 7, 1}));
    roots[7]->SetSiblingIndex(0);
    values.clear();
    for (Base* b : holder->GetComponentsInChildren<Base>()) values.push_back(b->value);
    EXPECT_EQ(values, (std::vector<int>{0, 7, 3, 1}));
    roots[3]->SetParent(nullptr);  // back as the last root
    EXPECT_EQ(rootOrder(),
              (std::vector<Node*>{roots[0], roots[2], roots[4], roots[5], roots[6], roots[3]}));
    // A root's sibling index is its place among the scene's roots. The whole root count is used
    // here, not the filtered list.
    EXPECT_EQ(roots[3]->GetSiblingIndex(), static_cast<int>(scene->RootCount()) - 1);
    EXPECT_EQ(scene->GetRoot(scene->RootCount() - 1), roots[3]);
    // With r3 gone the holder has r7 and r1 left, so r1 moves up from index 2 to 1.
    EXPECT_EQ(roots[1]->GetSiblingIndex(), 1);
}

TEST(Hierarchy, ReparentKeepsOrResetsWorldPlacement) {
    TestRuntime rt;
    Node* p = Node::Create("p");
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalScale({2, 2, 2});
    Node* n = Node::Create("n");
    n->SetLocalPosition({4, 2, 0});

    // Keeping the world placement means solving for the local one: (4 - 10) / 2 = -3 and 2 / 2 =
    // 1. The parent's scale of 2 is cancelled in the same way, so the world scale stays 1.
    n->SetParent(p, true);
    ExpectNear(n->Position(), {4, 2, 0});
    ExpectNear(n->LocalPosition(), {-3, 1, 0});
    ExpectNear(n->LossyScale(), {1, 1, 1});

    Node* m = Node::Create("m");
    m->SetLocalPosition({4, 2, 0});
    // Without keeping the world placement the local numbers stay and the node moves: 10 + 4 * 2 =
    // 18 and 2 * 2 = 4.
    m->SetParent(p, false);
    ExpectNear(m->LocalPosition(), {4, 2, 0});
    ExpectNear(m->Position(), {18, 4, 0});
}

TEST(Hierarchy, ReparentUnderOwnDescendantIsRefused) {
    TestRuntime rt;
    // The refused move is reported as a logged error and not as an exception, so the capture has
    // to exist before SetParent is called.
    tarvik_test::LogCapture log;
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    // Accepting this would make a cycle with no root above it. Both parent links must be as they
    // were before the call.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_FALSE(log.Errors().empty());
}

TEST(Hierarchy, WorldTransformWithRotationRoundTrips) {
    TestRuntime rt;
    Node* p = Node::Create("p");
    p->SetLocalPosition({1, 2, 0});
    p->SetLocalEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 1, 1});
    Node* c = Node::Create("c", p);
    c->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), turns to (0, 2) and
    // is moved by (1, 2) to (1, 4).
    ExpectNear(c->Position(), {1, 4, 0});  // x scaled by 2 then turned onto +y
    ExpectNear(p->InverseTransformPoint(c->Position()), {1, 0, 0});
    // Setting a world position has to go back through the parent's rotation and uneven scale to
    // find the local one. Reading it again proves the two directions agree.
    c->SetPosition({5, 5, 0});
    ExpectNear(c->Position(), {5, 5, 0});
}

TEST(Hierarchy, ComponentLookupsHonourDerivedTypesNamesAndActivity) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Node* off = Node::Create("off", root);
    Node* on = Node::Create("on", root);
    off->AddComponent<Derived>()->value = 1;
    on->AddComponent<Derived>()->value = 2;
    off->SetActive(false);

    // GetComponent looks at the node alone, and the root has no component of its own.
    EXPECT_EQ(root->GetComponent<Base>(), nullptr);
    // "off" is the first child but inactive, so the plain search passes it and returns 2. With
    // true it counts again and, being first, gives 1.
    EXPECT_EQ(root->GetComponentInChildren<Base>()->value, 2);
    EXPECT_EQ(root->GetComponentInChildren<Base>(true)->value, 1);
    EXPECT_EQ(root->GetComponentsInChildren<Derived>(true).size(), 2u);
    EXPECT_EQ(on->GetComponent("Derived"), on->GetComponent<Derived>());
    // A lookup by text matches the class's own name, so "Base" does not find a Derived, although
    // the typed lookup for Base does.
    EXPECT_EQ(on->GetComponent("Base"), nullptr);
    EXPECT_EQ(on->GetOrAddComponent<Derived>(), on->GetComponent<Derived>());
    Node* leaf = Node::Create("leaf", on);
    EXPECT_EQ(leaf->GetComponentInParent<Base>()->value, 2);
    EXPECT_EQ(rt->FindObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(rt->FindObjectsOfType<Base>(true).size(), 2u);
}

// A type's lookup is remembered between frames: what was added, destroyed, deactivated or
// disabled after an earlier lookup must still show in the next one.
TEST(Hierarchy, TypeLookupsFollowEveryChangeAfterAnEarlierLookup) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    Node* a = Node::Create("a", root);
    auto* first = a->AddComponent<Derived>();
    first->value = 1;
    // These early lookups are what makes the rest of the test meaningful: they give the runtime a
    // result to remember for both types before anything changes.
    ASSERT_EQ(rt->FindObjectsOfType<Base>().size(), 1u);
    ASSERT_EQ(rt->FindObjectsOfType<Derived>().size(), 1u);

    Node* b = Node::Create("b", root);
    auto* second = b->AddComponent<Base>();
    second->value = 2;
    EXPECT_EQ(rt->FindObjectsOfType<Base>().size(), 2u);
    EXPECT_EQ(rt->FindObjectsOfType<Derived>().size(), 1u);
    EXPECT_EQ(rt->FindObjectOfType<Base>()->value, 1);  // registration order

    a->SetActive(false);
    EXPECT_EQ(rt->FindObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(rt->FindObjectsOfType<Base>(true).size(), 2u);
    a->SetActive(true);
    // A disabled component drops out of the plain lookup just as one on an inactive node does.
    second->SetEnabled(false);
    EXPECT_EQ(rt->FindObjectsOfType<Base>().size(), 1u);
    second->SetEnabled(true);

    // Destroy is given a frame to take effect before the next lookup, while DestroyImmediate below
    // must show without one.
    Destroy(first);
    rt.Step();
    EXPECT_EQ(rt->FindObjectsOfType<Derived>(true).size(), 0u);
    DestroyImmediate(b);
    EXPECT_EQ(rt->FindObjectsOfType<Base>(true).size(), 0u);
    // The lists are empty by now. A component added afterwards must still appear, and must not be
    // hidden by a remembered empty result.
    Node* c = Node::Create("c", root);
    c->AddComponent<Derived>()->value = 3;
    ASSERT_EQ(rt->FindObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(rt->FindObjectsOfType<Base>()[0]->value, 3);
}

TEST(Hierarchy, GlobalFindByNameAndTagSeesActiveNodesOnly) {
    TestRuntime rt;
    Node* a = Node::Create("Panel");
    Node* b = Node::Create("Button", a);
    b->SetTag("Player");
    EXPECT_EQ(Node::FindByName("Button"), b);
    // The search takes a bare name or a path that starts at a root.
    EXPECT_EQ(Node::FindByName("Panel/Button"), b);
    EXPECT_EQ(Node::FindWithTag("Player"), b);
    // Just the parent is switched off. The button's own flag is untouched, yet it must vanish from
    // both searches because a node above it is inactive.
    a->SetActive(false);
    EXPECT_EQ(Node::FindByName("Button"), nullptr);
    EXPECT_EQ(Node::FindWithTag("Player"), nullptr);
}

TEST(Hierarchy, InstantiateCopiesTreeComponentsAndRemapsInnerReferences) {
    TestRuntime rt;
    Node* other = Node::Create("other");
    Node* tmpl = Node::Create("Template");
    Node* child = Node::Create("Child", tmpl);
    // An inactive node deep in the template must be copied too, and its copy must stay inactive.
    Node::Create("Hidden", child)->SetActive(false);
    child->AddComponent<Derived>()->value = 7;
    auto* link = tmpl->AddComponent<Linker>();
    // One reference points into the copied tree and the other out of it, so both outcomes of the
    // remapping are seen below.
    link->target = child;
    link->outside = other;
    tmpl->SetLocalPosition({3, 0, 0});

    Node* parent = Node::Create("parent");
    Node* copy = Instantiate(tmpl, parent);
    EXPECT_EQ(copy->Name(), "Template");
    EXPECT_EQ(copy->Parent(), parent);
    // The copy keeps its local position under the new parent and its name without any suffix.
    EXPECT_EQ(copy->LocalPosition(), (Vector3{3, 0, 0}));
    Node* copiedChild = copy->Find("Child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_NE(copiedChild, child);
    EXPECT_EQ(copiedChild->GetComponent<Derived>()->value, 7);
    EXPECT_FALSE(copy->Find("Child/Hidden")->ActiveSelf());
    auto* copiedLink = copy->GetComponent<Linker>();
    EXPECT_EQ(copiedLink->target.Get(), copiedChild);
    EXPECT_EQ(copiedLink->outside.Get(), other);
    EXPECT_TRUE(copiedLink->IsActiveAndEnabled());
}

TEST(Hierarchy, InstantiateOfInactiveTemplateIsInactiveAndAsleep) {
    // The journal is declared before the runtime and so outlives it. The recorder keeps a plain
    // pointer to it, which stays valid while the runtime is torn down.
    tarvik_test::Journal j;
    TestRuntime rt;
    Node* tmpl = Node::Create("T");
    tmpl->SetActive(false);
    auto* r = tmpl->AddComponent<tarvik_test::Recorder>();
    r->journal = &j;
    Node* copy = Instantiate(tmpl);
    EXPECT_FALSE(copy->ActiveSelf());
    // Copying must not wake the component. The template is never activated, so the two entries
    // expected at the end come from the copy alone.
    EXPECT_TRUE(j.empty());
    copy->SetActive(true);
    EXPECT_EQ(j, (tarvik_test::Journal{"R.Awake", "R.OnEnable"}));
}

TEST(Hierarchy, RefReadsNullAfterDestroyImmediate) {
    TestRuntime rt;
    Node* n = Node::Create("n");
    Node* c = Node::Create("c", n);
    auto* comp = c->AddComponent<Base>();
    // Destroying the parent takes the child and its component along, so references to all three
    // must read null at once, without a frame in between.
    Ref<Node> rn(n), rc(c);
    Ref<Base> rcomp(comp);
    // A reference converted to the base type tracks the object by itself and must go null as well.
    Ref<Component> asBase = rcomp;
    DestroyImmediate(n);
    EXPECT_FALSE(rn);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rcomp);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(rcomp == nullptr);
    EXPECT_EQ(rt->FindObjectsOfType<Base>(true).size(), 0u);
}

namespace {

// An interface that is not the first base: as it, a component's address differs from its
// Component's.
class Marked {
public:
    virtual ~Marked() = default;
    virtual int Mark() const = 0;
};

// Component is the first base and Marked the second. Using the component's address unchanged as a
// Marked pointer would call Mark through the wrong part of the object, so a lookup has to convert
// the address.
class MarkedComponent : public Component, public Marked {
    ENGINE_COMPONENT(MarkedComponent)
public:
    int mark = 0;
    int Mark() const override { return mark; }
};

class MarkedDerived : public MarkedComponent {
    ENGINE_COMPONENT(MarkedDerived)
};

}  // namespace

// A type lookup by an interface of a second base hands out the right address for each class,
// including classes first met after the type was looked up.
TEST(Hierarchy, TypeLookupByASecondBaseGivesEachClassItsOwnAddress) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    // This node's component is no Marked and must be left out, which is why the first lookup finds
    // one and not two.
    Node::Create("plain", root)->AddComponent<Base>();
    Node::Create("a", root)->AddComponent<MarkedComponent>()->mark = 1;
    std::vector<Marked*> found = rt->FindObjectsOfType<Marked>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Mark(), 1);

    // This class first appears after Marked was looked up, so whatever was remembered then cannot
    // cover it. The new instance must still be found, and in its place between the other two.
    auto* derived = Node::Create("b", root)->AddComponent<MarkedDerived>();
    derived->mark = 2;
    Node::Create("c", root)->AddComponent<MarkedComponent>()->mark = 3;
    found = rt->FindObjectsOfType<Marked>();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Mark(), 1);
    EXPECT_EQ(found[1]->Mark(), 2);
    // The compiler's own conversion gives the correct address to compare with. Equal marks alone
    // would not prove that the pointers are the same.
    EXPECT_EQ(found[1], static_cast<Marked*>(derived));
    EXPECT_EQ(found[2]->Mark(), 3);
    // The two MarkedComponent objects and the derived one all count here, while the search for
    // MarkedDerived finds just its own.
    EXPECT_EQ(rt->FindObjectsOfType<MarkedComponent>().size(), 3u);
    EXPECT_EQ(rt->FindObjectsOfType<MarkedDerived>().size(), 1u);
}

// Lookups between additions and removals in one frame, then after the frame closes the gaps:
// the live ones of the type, in registration order, each time.
TEST(Hierarchy, TypeLookupsKeepRegistrationOrderAcrossRemovalsAndCompaction) {
    TestRuntime rt;
    Node* root = Node::Create("root");
    std::vector<Base*> made;
    // All the nodes share one name, so the value given here is what shows the registration order.
    for (int i = 0; i < 6; ++i) {
        made.push_back(Node::Create("n", root)->AddComponent<Base>());
        made.back()->value = i;
    }
    auto values = [&] {
        std::vector<int> out;
        for (Base* b : rt->FindObjectsOfType<Base>(true)) out.push_back(b->value);
        return out;
    };
    EXPECT_EQ(values(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // One component goes because its node is destroyed, the other is destroyed by itself. Both
    // must drop out of the list without disturbing the order of the rest.
    DestroyImmediate(made[1]->GetNode());
    DestroyImmediate(made[4]);
    Node::Create("late", root)->AddComponent<Derived>()->value = 6;
    EXPECT_EQ(values(), (std::vector<int>{0, 2, 3, 5, 6}));
    EXPECT_EQ(rt->FindObjectOfType<Derived>()->value, 6);
    rt.Step();  // the registry closes its gaps
    EXPECT_EQ(values(), (std::vector<int>{0, 2, 3, 5, 6}));
    // Once the gaps are closed, the remaining components may sit at new places in the registry. A
    // removal must still hit the right one, and a newcomer must still land at the end.
    DestroyImmediate(made[0]);
    Node::Create("later", root)->AddComponent<Base>()->value = 7;
    EXPECT_EQ(values(), (std::vector<int>{2, 3, 5, 6, 7}));
    EXPECT_EQ(rt->FindObjectOfType<Base>()->value, 2);
}
