/*
 * Checks small pieces of the shell's UI one at a time: an item row's label, the cell showing it, a
 * turning background part, a pop-up that hides itself and a trigger that plays one animation on a
 * node tree. Tests that need nodes create a TestRuntime first, build the nodes by hand and fill
 * the component's public fields. They then call the component or step frames, and read the result
 * back from the nodes.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/ScriptedInput.h"
#include "game/data/master/GetItemData.h"
#include "game/shell/ui/dialogs/GetItemPopCellView.h"
#include "game/shell/ui/dialogs/ItemDetailPopupController.h"
#include "game/shell/ui/views/BGPartsController.h"
#include "game/shell/ui/views/PlayAnimationInAllChildren.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;

TEST(GetItemData, TitleAndQuantityUsesTheMultiplicationSign) {
    EXPECT_EQ(GetItemData("co_icon_item_30101", "スタミナ団子", 120).TitleAndQuantity(),
              "スタミナ団子 \u00D7 120");
    // A quantity of 0 is still printed, and 12345 comes out without a digit separator.
    EXPECT_EQ(GetItemData("", "x", 0).TitleAndQuantity(), "x × 0");
    EXPECT_EQ(GetItemData("", "x", 12345).TitleAndQuantity(), "x × 12345");
}

TEST(GetItemPopCellView, ShowsTheRowAndIgnoresNoRow) {
    tarvik_test::TestRuntime rt;
    engine::Node* cell = engine::Node::Create("cell");
    auto* view = cell->AddComponent<GetItemPopCellView>();
    view->iconImage = engine::Ref<engine::Image>(
        engine::Node::Create("icon_image", cell)->AddComponent<engine::Image>());
    view->titleAndQuantityText = engine::Ref<engine::Text>(
        engine::Node::Create("title_and_quantity_text", cell)->AddComponent<engine::Text>());
    GetItemData row("co_icon_item_90101", "幻金石", 3);
    view->SetData(&row);
    EXPECT_EQ(view->iconImage->Sprite(), "co_icon_item_90101");
    EXPECT_EQ(view->titleAndQuantityText->GetText(), "幻金石 × 3");
    // A null row leaves the cell as it was: the text of the row before stays.
    view->SetData(nullptr);
    EXPECT_EQ(view->titleAndQuantityText->GetText(), "幻金石 × 3");
}

TEST(BGPartsController, TurnsByTheSpeedInHundredthsOfADegreePerFrame) {
    tarvik_test::TestRuntime rt;
    auto make = [](float speed) {
        engine::Node* n = engine::Node::Create("part");
        auto* c = n->AddComponent<BGPartsController>();
        // rect refers to the part itself, so the turn can be read straight off the returned node.
        c->rect = engine::Ref<engine::Node>(n);
        c->rotateSpeed = speed;
        return n;
    };
    engine::Node* still = make(0);
    engine::Node* forward = make(100);
    engine::Node* back = make(-100);
    rt.StepFrames(10);
    EXPECT_NEAR(still->LocalEulerAngles().z, 0, 1e-3);
    // The factor is pi / 180: speed 100 turns about 1.745 degrees a frame, so ten frames give
    // about 17.45.
    EXPECT_NEAR(forward->LocalEulerAngles().z, 10 * 100 * 0.017453292f, 1e-2);
    // Angles read back between 0 and 360, so a turn of -17.45 shows as about 342.55.
    EXPECT_NEAR(back->LocalEulerAngles().z, 360 - 10 * 100 * 0.017453292f, 1e-2);
}

TEST(ItemDetailPopupController, HidesInTheFirstFrameWithoutATouch) {
    tarvik_test::TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    engine::Node* balloon = engine::Node::Create("balloon");
    balloon->AddComponent<ItemDetailPopupController>();
    rt.Step();
    EXPECT_FALSE(balloon->ActiveSelf());

    input.PressAndHold({10, 10}, 5);
    rt.Step();
    balloon->SetActive(true);
    // The press began one frame before the balloon was shown again. It is still up after these 1 +
    // 3 = 4 frames and gone after four more.
    rt.StepFrames(3);
    EXPECT_TRUE(balloon->ActiveSelf());
    rt.StepFrames(4);
    EXPECT_FALSE(balloon->ActiveSelf());
}

TEST(PlayAnimationInAllChildren, WithoutAnimatorsDoesNothing) {
    tarvik_test::TestRuntime rt;
    engine::Node* n = engine::Node::Create("n");
    engine::Node::Create("child", n);
    auto* c = n->AddComponent<PlayAnimationInAllChildren>();
    c->animationName = "open";
    EXPECT_NO_THROW(c->PlayAnimation());
}

TEST(PlayAnimationInAllChildren, PlaysTheStateOnItsOwnAndItsActiveDescendantsAnimators) {
    tarvik_test::TestRuntime rt;
    auto controller = engine::AnimatorController::LoadFromFile(std::string(TARVIK_TEST_ASSETS) +
                                                               "/window_animator.json");
    engine::Node* root = engine::Node::Create("root");
    engine::Node* child = engine::Node::Create("child", root);
    engine::Node* grandchild = engine::Node::Create("grandchild", child);
    engine::Node* hidden = engine::Node::Create("hidden", root);
    hidden->SetActive(false);
    std::vector<engine::Animator*> animators;
    // child gets no animator, so reaching grandchild's shows that the search goes on through a
    // node without one.
    for (engine::Node* n : {root, grandchild, hidden}) {
        auto* animator = n->AddComponent<engine::Animator>();
        animator->SetController(controller);
        animators.push_back(animator);
    }
    auto* c = root->AddComponent<PlayAnimationInAllChildren>();
    c->animationName = "common_menu_window_open_00";
    rt.Step();
    c->PlayAnimation();
    rt.Step();
    // Activated only after PlayAnimation, so its animator must still report "idle"; the frame
    // stepped next lets it run before its state is read.
    hidden->SetActive(true);
    rt.Step();
    EXPECT_TRUE(animators[0]->GetCurrentAnimatorStateInfo(0).IsName(c->animationName));
    EXPECT_TRUE(animators[1]->GetCurrentAnimatorStateInfo(0).IsName(c->animationName));
    EXPECT_TRUE(animators[2]->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}
