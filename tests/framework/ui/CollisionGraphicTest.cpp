/*
 * Checks an invisible hit area and the helper that switches a button, using the shared scroll
 * scene. One test adds the hit-area component twice to a node and compares the child both of them
 * use; the other switches a button off and on and counts the tap triggers on its node.
 */
#include "engine/ui/Button.h"
#include "framework/trigger/ObservableSingleTapTrigger.h"
#include "framework/ui/CollisionGraphic.h"
#include "tests/framework/ui/ScrollFixture.h"

namespace scroll_test {
namespace {

using Vornex::UI::CollisionGraphic;

TEST_F(ScrollTest, HitAreaIsTransparentSizedFromTheNodeAndCreatedOnce) {
    RectTransform* r = MakeRect("Tap", canvas, {120, 80});
    auto* hit = r->GetNode()->AddComponent<CollisionGraphic>();
    ASSERT_NE(hit->TargetCollisionGraphic(), nullptr);
    EXPECT_EQ(hit->TargetCollisionGraphic()->SizeDelta(), (Vector2{120, 80}));
    Node* child = r->GetNode()->Find("TargetCollisionGraphic");
    ASSERT_NE(child, nullptr);
    auto* image = child->GetComponent<Image>();
    EXPECT_EQ(image->GetColor().a, 0);
    EXPECT_TRUE(image->RaycastTarget());

    // Switched off by hand to show that adding a second component restores raycasts on the
    // existing child, besides reusing it.
    image->SetRaycastTarget(false);
    auto* again = r->GetNode()->AddComponent<CollisionGraphic>();
    EXPECT_EQ(again->TargetCollisionGraphic(), hit->TargetCollisionGraphic());
    EXPECT_EQ(r->GetNode()->ChildCount(), 1u);
    EXPECT_TRUE(image->RaycastTarget());
}

TEST_F(ScrollTest, SetActiveButtonSwitchesTheButtonAndOneTapTrigger) {
    Vornex::UI::ExButton::SetActiveButton(nullptr, true);  // no button: nothing happens
    RectTransform* r = MakeImage("Button", canvas, {100, 50});
    auto* button = r->GetNode()->AddComponent<Button>();
    Vornex::UI::ExButton::SetActiveButton(button, false);
    EXPECT_FALSE(button->Interactable());
    Vornex::UI::ExButton::SetActiveButton(button, true);
    auto triggers = r->GetNode()->GetComponents<Vornex::ObservableSingleTapTrigger>();
    // Two calls must leave one trigger, not one per call. The assertion also guards the index on
    // the next line.
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_TRUE(triggers[0]->Enabled());
    EXPECT_TRUE(button->Interactable());
}

}  // namespace
}  // namespace scroll_test
