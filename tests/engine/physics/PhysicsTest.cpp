/*
 * Casts rays along z at two boxes, one behind the other, taking them out of play in turn to see
 * which is hit.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

TEST(Physics, RaycastFindsTheNearestEnabledBoxOnAnActiveNode) {
    tarvik_test::TestRuntime rt;
    Node* near = Node::Create("near");
    near->SetPosition({0, 0, 2});
    near->AddComponent<BoxCollider>();
    Node* far = Node::Create("far");
    far->SetPosition({0, 0, 5});
    far->SetLocalScale({4, 4, 4});
    far->AddComponent<BoxCollider>();
    Ray ray{{0, 0, -10}, {0, 0, 2}};  // direction need not be unit length
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->GetNode(), near);
    // Distance is in world units, not multiples of the direction, whose length is 2: near's front
    // face is at 2 - 0.5 = 1.5, which is 11.5 from z = -10.
    EXPECT_FLOAT_EQ(hit.distance, 11.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 1.5f);
    near->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->GetNode(), far);
    far->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    far->GetComponent<BoxCollider>()->SetEnabled(true);
    // Scaled by 4, far has its front face at 5 - 2 = 3, so 13 away.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 5.0f));                 // out of reach
    EXPECT_FALSE(Physics::Raycast({{3, 0, -10}, {0, 0, 1}}, hit));  // beside it
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, {0, 0, 1}}, hit));   // pointing away
}
