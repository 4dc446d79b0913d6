/*
 * Exercises a component that swaps a button's sprite and lays a dark overlay on it for the
 * disabled look. The fixture builds a button with a text child, and the tests call the changer
 * directly and count clicks from simulated taps. Two kinds of disabling are told apart:
 * DisableButton(false) changes the look alone, while SetActiveButton(false) also turns off the
 * raycast targets of image, label and overlay so that no tap arrives.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/trigger/ExTrigger.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "tests/game/shell/ShellUiFixture.h"

namespace {

using shell_test::ShellUiFixture;
using Tarvik::NormalButtonChanger;

class ButtonChanger : public ShellUiFixture {
protected:
    ButtonChanger() {
        button = AddButton("Button");
        button->GetNode()->GetComponent<engine::RectTransform>()->SetSizeDelta({180, 64});
        label = engine::Node::Create("Label", button->GetNode())->AddComponent<engine::Text>();
        changer = button->GetNode()->AddComponent<NormalButtonChanger>();
        changer->selectedSprite = "btn_on";
        changer->unSelectedSprite = "btn_off";
        rt.Step();
    }
    // Counts children by name instead of looking at disableImage, which holds one node and would
    // not reveal extra overlays left beside it.
    int Overlays() const {
        int n = 0;
        engine::Node* node = button->GetNode();
        for (std::size_t i = 0; i < node->ChildCount(); ++i)
            if (node->GetChild(i)->Name() == NormalButtonChanger::kDisableImageName) ++n;
        return n;
    }
    // Listens for a single tap and reports 1 if it arrived, 0 if not. The subscription is disposed
    // before returning because its lambda refers to the local counter, which is gone afterwards.
    int Clicks() {
        int clicks = 0;
        auto sub = Vornex::ExTrigger::OnClick(button).Subscribe([&] { ++clicks; });
        Tap(button);
        Play();
        sub.Dispose();
        return clicks;
    }

    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    NormalButtonChanger* changer = nullptr;
};

TEST_F(ButtonChanger, TakesTheImageOnItsNodeWhenTheLayoutGivesNone) {
    EXPECT_EQ(changer->image.Get(), button->GetNode()->GetComponent<engine::Image>());
    changer->ChangeButtonImage(true);
    EXPECT_EQ(changer->image->Sprite(), "btn_on");
    changer->ChangeButtonImage(false);
    EXPECT_EQ(changer->image->Sprite(), "btn_off");
}

TEST_F(ButtonChanger, TheOverlayIsMadeOnceAndTapsGoOnWhenOnlyLookingDisabled) {
    changer->DisableButton(false);
    ASSERT_NE(changer->disableImage, nullptr);
    auto* overlay = changer->disableImage->GetComponent<engine::Image>();
    EXPECT_EQ(overlay->GetType(), engine::Image::Type::Sliced);
    EXPECT_EQ(overlay->Sprite(), "btn_off");
    EXPECT_EQ(overlay->GetColor(), (engine::Color{0, 0, 0, 0.55f}));
    EXPECT_EQ(changer->disableImage->GetComponent<engine::RectTransform>()->SizeDelta(),
              (engine::Vector2{180, 64}));
    EXPECT_EQ(changer->image->Sprite(), "btn_off");
    rt.Step();
    EXPECT_EQ(Clicks(), 1);  // the overlay takes no taps away from its own button

    // With the calls before and after the loop this makes four disables and four enables, which
    // must still leave one overlay child.
    for (int i = 0; i < 3; ++i) {
        changer->EnableButton();
        changer->DisableButton(false);
    }
    changer->EnableButton();
    EXPECT_EQ(Overlays(), 1);
    EXPECT_FALSE(changer->disableImage->ActiveSelf());
    EXPECT_EQ(changer->image->Sprite(), "btn_on");
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonChanger, CompletelyDisabledTakesNoTapsUntilEnabledAgain) {
    changer->SetActiveButton(false);
    EXPECT_TRUE(changer->disableImage->ActiveSelf());
    EXPECT_FALSE(changer->image->RaycastTarget());
    EXPECT_FALSE(label->RaycastTarget());
    EXPECT_FALSE(changer->disableImage->GetComponent<engine::Image>()->RaycastTarget());
    EXPECT_EQ(Clicks(), 0);

    changer->SetActiveButton(true);
    EXPECT_TRUE(changer->image->RaycastTarget());
    EXPECT_TRUE(label->RaycastTarget());
    EXPECT_FALSE(changer->disableImage->ActiveSelf());
    EXPECT_EQ(Overlays(), 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonChanger, ACopyLooksAfterItsOwnImageAndOverlay) {
    changer->DisableButton(false);
    // The copy is taken while the overlay exists, so the overlay is cloned along with the button.
    // The copy's disableImage has to point at that clone; if it still pointed at the original's
    // overlay, enabling the copy would switch off the wrong one.
    engine::Node* copyNode = engine::Instantiate(button->GetNode(), canvas);
    auto* copy = copyNode->GetComponent<NormalButtonChanger>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->image.Get(), copyNode->GetComponent<engine::Image>());
    ASSERT_NE(copy->disableImage, nullptr);
    EXPECT_EQ(copy->disableImage->Parent(), copyNode);

    copy->EnableButton();
    EXPECT_EQ(copy->image->Sprite(), "btn_on");
    EXPECT_EQ(changer->image->Sprite(), "btn_off");  // the original keeps its look
    EXPECT_TRUE(changer->disableImage->ActiveSelf());
}

}  // namespace
