#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;

namespace {

// The world matrix straight from the locals, root first, as the cache composes it.
Matrix4x4 Uncached(const Node* n) {
    std::vector<const Node*> chain;
    for (; n; n = n->Parent()) chain.push_back(n);
    Matrix4x4 m;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        m = m * Matrix4x4::TRS((*it)->LocalPosition(), (*it)->LocalRotation(), (*it)->LocalScale());
    return m;
}

void ExpectExact(const Node* n) {
    Matrix4x4 cached = n->LocalToWorldMatrix(), fresh = Uncached(n);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(cached.m[i], fresh.m[i]) << n->Name() << " m[" << i << "]";
    EXPECT_EQ(n->Position(), (n->Parent() ? Uncached(n->Parent()).MultiplyPoint(n->LocalPosition())
                                          : n->LocalPosition()))
        << n->Name();
}

// root / n1 / ... / n<depth>, each a little moved, turned and scaled.
std::vector<Node*> Chain(int depth, const char* prefix = "n") {
    std::vector<Node*> nodes{Node::Create(std::string(prefix) + "0")};
    for (int i = 1; i <= depth; ++i) {
        Node* n = Node::Create(prefix + std::to_string(i), nodes.back());
        n->SetLocalPosition({1.0f + i, 0.5f * i, 0});
        n->SetLocalEulerAngles({0, 0, 10.0f * i});
        n->SetLocalScale({1.1f, 0.9f, 1});
        nodes.push_back(n);
    }
    return nodes;
}

}  // namespace

TEST(TransformCache, LocalChangesAfterWorldReadsReachEveryDescendant) {
    TestRuntime rt;
    auto chain = Chain(8);
    Node* leaf = chain.back();
    // Each case changes one node of an already read chain, then reads the leaf and the rest.
    struct Case {
        int node;
        void (*change)(Node*);
    };
    const Case cases[] = {
        {0,
         [](Node* n) {
             n->SetLocalPosition({5, -3, 2});
         }},
        {4,
         [](Node* n) {
             n->SetLocalEulerAngles({0, 0, -33});
         }},
        {7,
         [](Node* n) {
             n->SetLocalScale({2, 2, 1});
         }},
        {3,
         [](Node* n) {
             n->SetPosition({-7, 4, 0});
         }},
        {5,
         [](Node* n) {
             n->SetRotation(Quaternion::Euler({0, 0, 90}));
         }},
        {8,
         [](Node* n) {
             n->SetLocalPosition({0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        for (Node* n : chain) (void)n->LocalToWorldMatrix();
        c.change(chain[c.node]);
        ExpectExact(leaf);
        for (Node* n : chain) ExpectExact(n);
    }
}

TEST(TransformCache, AChangeBelowAStaleAncestorStillReachesTheLeaf) {
    TestRuntime rt;
    auto chain = Chain(6);
    ExpectExact(chain.back());
    // The middle goes stale first; the root's later change stops there, the leaf must still see it.
    chain[3]->SetLocalPosition({9, 9, 0});
    chain[0]->SetLocalPosition({-4, 1, 0});
    ExpectExact(chain.back());
    // Only the middle read: the leaf stays stale below a fresh node until it is read itself.
    chain[0]->SetLocalScale({3, 3, 1});
    ExpectExact(chain[3]);
    chain[5]->SetLocalEulerAngles({0, 0, 45});
    chain[0]->SetLocalPosition({2, 2, 0});
    ExpectExact(chain.back());
    ExpectExact(chain[5]);
}

TEST(TransformCache, ReparentingAndHierarchyEditsKeepWorldReadsExact) {
    TestRuntime rt;
    auto a = Chain(5, "a");
    auto b = Chain(3, "b");
    for (Node* n : a) ExpectExact(n);
    for (Node* n : b) ExpectExact(n);

    a[2]->SetParent(b[3], /*worldPositionStays=*/false);
    for (Node* n : a) ExpectExact(n);
    a[2]->SetParent(b[1], /*worldPositionStays=*/true);
    for (Node* n : a) ExpectExact(n);
    a[2]->SetParent(nullptr);
    for (Node* n : a) ExpectExact(n);
    b[0]->SetLocalPosition({100, 0, 0});  // no longer an ancestor of a[2]
    for (Node* n : a) ExpectExact(n);

    // Sibling order and activity leave placement alone, and later changes still get through.
    Node* sib = Node::Create("sib", b[1]);
    b[2]->SetAsLastSibling();
    b[1]->SetActive(false);
    b[0]->SetLocalEulerAngles({0, 0, 15});
    for (Node* n : b) ExpectExact(n);
    ExpectExact(sib);
    b[1]->SetActive(true);
    b[1]->SetLocalScale({0.5f, 0.5f, 1});
    for (Node* n : b) ExpectExact(n);

    Node* copy = Instantiate(b[0]);
    copy->SetLocalPosition({1, 2, 3});
    ExpectExact(copy->Find("b1/b2/b3"));
    ExpectExact(b[3]);
}

TEST(TransformCache, VersionChangesWithAnyAncestorAndNotWithoutAChange) {
    TestRuntime rt;
    auto chain = Chain(4);
    Node* leaf = chain.back();
    auto v0 = leaf->TransformVersion();
    EXPECT_EQ(leaf->TransformVersion(), v0);
    chain[2]->SetLocalPosition(chain[2]->LocalPosition());  // same value: no change
    EXPECT_EQ(leaf->TransformVersion(), v0);
    chain[1]->SetLocalPosition({3, 3, 3});
    chain[0]->SetLocalPosition({4, 4, 4});  // leaf already stale
    auto v1 = leaf->TransformVersion();
    EXPECT_NE(v1, v0);
    chain[0]->SetLocalPosition({5, 5, 5});
    EXPECT_NE(leaf->TransformVersion(), v1);
    auto v2 = leaf->TransformVersion();
    Node* other = Node::Create("other");
    leaf->SetParent(other, false);
    EXPECT_NE(leaf->TransformVersion(), v2);
    // A write of -0 over 0 is a change of value, kept as written.
    Node* z = Node::Create("z");
    z->SetLocalPosition({0, 0, 0});
    auto vz = z->TransformVersion();
    z->SetLocalPosition({-0.0f, 0, 0});
    EXPECT_TRUE(std::signbit(z->LocalPosition().x));
    EXPECT_NE(z->TransformVersion(), vz);
}

TEST(TransformCache, RectTransformChangesMoveChildrenExactly) {
    TestRuntime rt;
    Node* canvas = Node::Create("canvas");
    auto* root = canvas->AddComponent<RectTransform>();
    root->SetSizeDelta({800, 600});
    Node* panel = Node::Create("panel", canvas);
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SetSizeDelta({200, 100});
    Node* cell = Node::Create("cell", panel);
    auto* cellRect = cell->AddComponent<RectTransform>();
    cellRect->SetAnchorMin({1, 1});
    cellRect->SetAnchorMax({1, 1});
    cellRect->SetAnchoredPosition({-10, -10});
    ExpectExact(cell);
    const Vector3 before = cell->Position();

    panelRect->SetSizeDelta({400, 300});  // the cell hangs on the panel's top right corner
    ExpectExact(cell);
    EXPECT_EQ(cell->Position().x - before.x, 100.0f);
    EXPECT_EQ(cell->Position().y - before.y, 100.0f);
    panelRect->SetAnchoredPosition({50, 0});
    ExpectExact(cell);
    EXPECT_EQ(cell->Position().x - before.x, 150.0f);

    Node* other = Node::Create("other", canvas);
    other->AddComponent<RectTransform>()->SetSizeDelta({10, 10});
    other->SetLocalPosition({-300, 0, 0});
    ExpectExact(other);
    const Vector3 local = cell->LocalPosition();
    cell->SetParent(other, false);  // keeps the local position, now against the new parent
    EXPECT_EQ(cellRect->AnchoredPosition(), (Vector2{local.x - 5, local.y - 5}));
    ExpectExact(cell);
    EXPECT_EQ(cell->Position().x, local.x - 300);
}
