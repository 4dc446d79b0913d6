/*
 * Exercises ExSceneNode and ExTransform on a small node tree that the fixture builds anew for each
 * test. The fixture's TestRuntime supplies the scene and the frames, so deferred destruction takes
 * effect when a test calls rt.Step(). Marker and Handler are attached to these nodes to drive the
 * component and interface searches. Most checks pair a normal call with its edge case: no match, a
 * null or destroyed node, or a name that occurs twice.
 */
#include "framework/ext/ExSceneNode.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/ext/ExTransform.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex;
using engine::Node;
using engine::Vector3;

namespace {

// Has no link to engine::Component, so a search for it must get from a component to an unrelated
// base class.
class IBackHandler {
public:
    virtual ~IBackHandler() = default;
    virtual int Back() = 0;
};

// Does not implement IBackHandler, so interface searches have to pass over it. The value field
// shows that a setup callback ran.
class Marker : public engine::Component {
    ENGINE_COMPONENT(Marker)
public:
    int value = 0;
};

class Handler : public engine::Component, public IBackHandler {
    ENGINE_COMPONENT(Handler)
public:
    int Back() override { return 1; }
};

// a ─┬─ b ── c
//    └─ d ── b
class SceneNodeTest : public ::testing::Test {
protected:
    // Creation order sets the sibling order the finder tests expect, b before d. Two nodes are
    // named "b" on purpose, so a search by name has to choose.
    SceneNodeTest() {
        a = Node::Create("a");
        b = Node::Create("b", a);
        c = Node::Create("c", b);
        d = Node::Create("d", a);
        db = Node::Create("b", d);
    }
    tarvik_test::TestRuntime rt;
    // The fixture does not delete these. Once a node is destroyed and the frame stepped, its raw
    // pointer is stale and a Ref has to be used instead.
    Node *a, *b, *c, *d, *db;
};

TEST_F(SceneNodeTest, FindersAreDepthFirstAndNullWhenEmpty) {
    // The subtree of b is finished before its sibling d is visited: b, c, then d, db. The start
    // node is not in the result.
    EXPECT_EQ(*ExSceneNode::SafeFindDescendants(a), (std::vector<Node*>{b, c, d, db}));
    EXPECT_EQ(*ExSceneNode::SafeFindChildren(a), (std::vector<Node*>{b, d}));
    // A leaf gives an empty optional, not an empty vector, which is why the two lines above
    // dereference the result.
    EXPECT_FALSE(ExSceneNode::SafeFindDescendants(c).has_value());
    EXPECT_FALSE(ExSceneNode::SafeFindChildren(c).has_value());
    EXPECT_EQ(ExSceneNode::SafeFindChild(c, "x"), nullptr);
    EXPECT_EQ(ExSceneNode::SafeFindChild(a, "b"), b);  // met first depth first
    // Starting at d puts the first "b" out of reach, so the second one is found.
    EXPECT_EQ(ExSceneNode::SafeFindChild(d, "b"), db);
    EXPECT_EQ(ExSceneNode::SafeFindChild(a, "B"), nullptr);  // case-sensitive
    // b is met first but has one child. c is the first node without children; db would match too
    // but comes later.
    EXPECT_EQ(ExSceneNode::SafeFindChild(a, [](Node* n) { return n->ChildCount() == 0; }), c);
    EXPECT_EQ(ExSceneNode::SafeFindParent(c), b);
    // A root has no parent, and that is an error here, whereas the search for the root of a root
    // returns the node itself.
    EXPECT_THROW(ExSceneNode::SafeFindParent(a), InvalidOperationError);
    EXPECT_EQ(ExSceneNode::SafeFindRootSceneNode(c), a);
    EXPECT_EQ(ExSceneNode::SafeFindRootSceneNode(a), a);
    EXPECT_EQ(ExSceneNode::SafeFind("d"), d);
    d->SetTag("Player");
    EXPECT_EQ(ExSceneNode::SafeFindSceneNodeWithTag("Player"), d);
    EXPECT_EQ(ExSceneNode::SafeFind("nothing"), nullptr);
    // A null start node throws, unlike a search that merely finds nothing.
    EXPECT_THROW(ExSceneNode::SafeFindDescendants(nullptr), ArgumentNullError);
}

TEST_F(SceneNodeTest, DestroyedNodesCountAsMissing) {
    // Taken while c is alive, so it can report the destruction later without touching the dead
    // node.
    engine::Ref<Node> ref(c);
    ExSceneNode::SafeDestroy(c, false);
    EXPECT_TRUE(ref);  // deferred to the end of the frame
    rt.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ExSceneNode::IsNull(ref));
    EXPECT_TRUE(ExSceneNode::IsNull(static_cast<Node*>(nullptr)));
    // From here the helpers receive what the Ref yields for a destroyed node. They must not throw:
    // actions do nothing, adding a component gives null and reads give zero.
    ExSceneNode::SafeSetActive(ref.Get(), false);
    ExSceneNode::SafeDestroy(ref.Get());
    EXPECT_EQ(ExSceneNode::SafeAddComponent<Marker>(ref.Get()), nullptr);
    EXPECT_EQ(ExTransform::LocalPosition(ref.Get()), Vector3::Zero());
    EXPECT_EQ(ExTransform::LocalY(nullptr), 0);
    // A destroyed node that is still in memory is missing too.
    Node* e = Node::Create("e", a);
    engine::Destroy(e);
    rt.Step();
    EXPECT_EQ(ExSceneNode::SafeFindChildren(a)->size(), 2u);
}

TEST_F(SceneNodeTest, DestroyAllAndUnloadAssets) {
    // The resource root is shared by the whole process, so it is saved here and put back in the
    // last line.
    std::string root = engine::Resources::Root();
    engine::Resources::SetRoot(TARVIK_TEST_ASSETS "/engine");
    // Puts exactly one asset into the cache, so CachedCount() tells whether an unload took place.
    // ASSERT_NE needs a function returning void, and a failure leaves only this lambda.
    auto cachedAsset = [] {
        ASSERT_NE(engine::Resources::Load<engine::TextAsset>("Texts/hello"), nullptr);
    };
    cachedAsset();
    ExSceneNode::DestroyAllChild(c, true);  // a leaf: nothing, no unload
    EXPECT_EQ(engine::Resources::CachedCount(), 1u);
    // Climbs from c to a and destroys the whole tree. With false the asset stays cached, and the
    // root disappears only after the step.
    ExSceneNode::SafeDestroyRootSceneNode(c, false);
    EXPECT_EQ(engine::Resources::CachedCount(), 1u);
    rt.Step();
    EXPECT_EQ(rt->ActiveScene()->RootCount(), 0u);

    Node* p = Node::Create("p");
    Node::Create("q", p);
    // s is a child of p and r a child of s, so destroying the children has to take a grandchild
    // along.
    Node::Create("r", Node::Create("s", p));
    ExSceneNode::DestroyAllChild(p, true);
    EXPECT_EQ(engine::Resources::CachedCount(), 0u);  // unloaded
    rt.Step();
    EXPECT_EQ(p->ChildCount(), 0u);
    EXPECT_FALSE(p->IsDestroyed());

    Node* s = Node::Create("s", p);
    engine::Ref<Node> t(Node::Create("t", s));
    Node::Create("u", p);
    // The immediate form needs no step: the child count is zero and the grandchild's Ref is empty
    // right away.
    ExSceneNode::DestroyImmediateAllChild(p, false);
    EXPECT_EQ(p->ChildCount(), 0u);
    EXPECT_FALSE(t);
    cachedAsset();
    ExSceneNode::SafeDestroy(p, true);
    EXPECT_EQ(engine::Resources::CachedCount(), 0u);
    engine::Resources::SetRoot(root);
}

TEST_F(SceneNodeTest, ActivationAndComponents) {
    // Reaches all descendants, c and db included, but leaves the start node active.
    ExSceneNode::SetActiveAllChild(a, false);
    for (Node* n : {b, c, d, db}) EXPECT_FALSE(n->ActiveSelf());
    EXPECT_TRUE(a->ActiveSelf());
    // The name resolves to the first match in depth-first order, so db stays inactive. An unknown
    // name throws instead of being ignored.
    ExSceneNode::SetActiveChild(a, "b", true);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(db->ActiveSelf());
    EXPECT_THROW(ExSceneNode::SetActiveChild(a, "zz", true), ArgumentError);

    Marker* m = ExSceneNode::SafeGetAndAddComponent<Marker>(b);
    EXPECT_EQ(ExSceneNode::SafeGetAndAddComponent<Marker>(b), m);
    // Accepts a component as well as a node and looks on the node that the component belongs to.
    EXPECT_TRUE(ExSceneNode::HasComponent<Marker>(m));
    EXPECT_FALSE(ExSceneNode::HasComponent<Marker>(c));
    ExSceneNode::SetComponent<Marker>(c, [](Marker* mk) { mk->value = 7; });
    EXPECT_EQ(c->GetComponent<Marker>()->value, 7);
    // The parent's component when it has one, else one on the component's own node.
    EXPECT_EQ(ExSceneNode::GetParentAndAddComponent<Marker>(c->GetComponent<Marker>()), m);
    Marker* onD = d->AddComponent<Marker>();
    // The parent a has no Handler, so one is added to d itself and a stays without.
    Handler* own = ExSceneNode::GetParentAndAddComponent<Handler>(onD);
    EXPECT_EQ(own, d->GetComponent<Handler>());
    EXPECT_EQ(a->GetComponent<Handler>(), nullptr);
    EXPECT_NE(ExSceneNode::SafeGetParentAndAddComponent<Handler>(db), nullptr);
    // SafeAddComponents gets its types as text, so Marker has to be registered by name first.
    engine::ComponentRegistry::Register<Marker>();
    Node* e = Node::Create("e");
    // The empty name is skipped and the repeated one counts twice, which gives two Markers.
    std::vector<std::string> types{"Marker", "", "Marker"};
    ExSceneNode::SafeAddComponents(e, &types);
    EXPECT_EQ(e->GetComponents<Marker>().size(), 2u);
    ExSceneNode::SafeAddComponents(nullptr, &types);
    EXPECT_THROW(ExSceneNode::SafeAddComponents(e, nullptr), ArgumentNullError);
}

TEST_F(SceneNodeTest, NameChecksWarnOnce) {
    tarvik_test::LogCapture log;
    // A separate root that only shares its name with a's child, so the match is by name and not by
    // identity.
    Node* other = Node::Create("b");
    EXPECT_TRUE(ExSceneNode::ExsistChildren(a, other));
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"b is already."});
    Node* lonely = Node::Create("c");
    // c lies below b, so it is no direct child of a and causes no warning. The descendant check
    // finds it and logs the second one.
    EXPECT_FALSE(ExSceneNode::ExsistChildren(a, lonely));
    EXPECT_TRUE(ExSceneNode::ExsistDescendants(a, lonely));
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(SceneNodeTest, InterfaceSearchesSkipInactiveNodes) {
    EXPECT_EQ(ExSceneNode::FindObjectOfInterface<IBackHandler>(), nullptr);
    EXPECT_TRUE(ExSceneNode::FindObjectsOfInterface<IBackHandler>().empty());
    Handler* first = c->AddComponent<Handler>();
    Handler* hidden = db->AddComponent<Handler>();
    // db itself stays active but is hidden through its inactive parent, so only the Handler on c
    // is found until d is switched on again.
    d->SetActive(false);
    a->AddComponent<Marker>();
    auto all = ExSceneNode::FindObjectsOfInterfaceAsComponent<IBackHandler>();
    EXPECT_EQ(all, std::vector<engine::Component*>{first});
    EXPECT_EQ(ExSceneNode::FindObjectOfInterface<IBackHandler>()->Back(), 1);
    d->SetActive(true);
    EXPECT_EQ(ExSceneNode::FindObjectsOfInterface<IBackHandler>().size(), 2u);
    (void)hidden;
}

TEST_F(SceneNodeTest, TransformHelpers) {
    c->SetLocalPosition({1, 2, 3});
    ExTransform::SetLocalPositionY(c, 5);
    EXPECT_EQ(c->LocalPosition(), Vector3(1, 5, 3));
    // The two-number form leaves z alone: (1, 5, 3) plus (1, 1) gives (2, 6, 3).
    ExTransform::AddLocalPosition(c, 1, 1);
    EXPECT_EQ(ExTransform::LocalPosition(c), Vector3(2, 6, 3));
    // Setting with two numbers clears z, which was 3 before.
    ExTransform::SetLocalPosition(c, 4, 5);
    EXPECT_EQ(ExTransform::LocalZ(c), 0);
    ExTransform::SetLocalScale(c, 2);
    EXPECT_EQ(ExTransform::LocalScale(c), Vector3(2, 2, 2));
    ExTransform::SetLocalScaleZ(c, 3);
    EXPECT_EQ(c->LocalScale(), Vector3(2, 2, 3));
    EXPECT_EQ(ExTransform::GetPath(c), "a/b/c");
    EXPECT_EQ(ExTransform::GetPath(a), "a");
    // Writing through a null node throws, while reading one gives zero.
    EXPECT_THROW(ExTransform::SetLocalPositionX(nullptr, 1), ArgumentNullError);

    ExTransform::Reset(c, true);
    EXPECT_EQ(c->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(c->LocalScale(), Vector3::One());
    a->SetLocalPosition({10, 0, 0});
    b->SetLocalScale({2, 4, 1});
    c->SetLocalPosition({1, 1, 1});
    // Without the flag the reset aims at world values. b scales y by 4, so c needs a local y scale
    // of 1/4 = 0.25 to end up at 1; its local position must likewise cancel a's offset of 10.
    ExTransform::Reset(c);
    Vector3 world = c->Position(), lossy = c->LossyScale();
    EXPECT_NEAR(world.x, 0, 1e-5f);
    EXPECT_NEAR(world.y, 0, 1e-5f);
    EXPECT_NEAR(lossy.x, 1, 1e-5f);
    EXPECT_NEAR(lossy.y, 1, 1e-5f);
    EXPECT_NEAR(c->LocalScale().y, 0.25f, 1e-6f);
}

}  // namespace
