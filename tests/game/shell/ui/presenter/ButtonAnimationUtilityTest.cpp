/*
 * Checks animated button clicks and the presenter helpers that change a button's tint, sprite,
 * label text and font material. Scripted presses go through OnAnimationClick, whose streams are
 * merged and handed to a presenter, and the result is read back from the image and label
 * components. Tab helpers work on pairs of successive clicks, so a single click selects nothing;
 * toggle helpers act on single clicks. The fixture builds one owner and three buttons anew for
 * each test, so tints and sprites start untouched.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/rx/Observable.h"
#include "engine/ui/SdfLabel.h"
#include "engine/ui/Text.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/trigger/ExTrigger.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/ui/presenter/ButtonAnimationUtility.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/RichTextController.h"
#include "tests/game/shell/ShellUiFixture.h"

namespace {

using shell_test::ShellUiFixture;
using Tarvik::ButtonAnimationUtility;
using Tarvik::GameColor;
using Vornex::ExTrigger;

// A presenter with nothing of its own: the tests need a component that can run coroutines and
// whose node bounds the life of the subscriptions.
class Owner : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(Owner)
};

class ButtonAnimation : public ShellUiFixture {
protected:
    // The base fixture is constructed first, so its canvas already exists here. The step gives the
    // new nodes one frame before a test touches them.
    ButtonAnimation() {
        owner = engine::Node::Create("Owner", canvas)->AddComponent<Owner>();
        a = AddButton("A");
        b = AddButton("B");
        c = AddButton("C");
        rt.Step();
    }
    static engine::Color Tint(engine::Button* button) {
        return button->GetNode()->GetComponent<engine::Image>()->GetColor();
    }
    static const std::string& Sprite(engine::Button* button) {
        return button->GetNode()->GetComponent<engine::Image>()->Sprite();
    }
    // Tests read tints and finished waits straight after this returns, so both the press and the
    // release have to be played here.
    void Click(engine::Button* button) {
        Tap(button);
        Play();
    }
    engine::Vector3 Scale(engine::Button* button) { return button->GetNode()->LocalScale(); }

    Owner* owner = nullptr;
    engine::Button* a = nullptr;
    engine::Button* b = nullptr;
    engine::Button* c = nullptr;
};

const engine::Color kWhite = engine::Color::White();

// ---- animated clicks ----

TEST_F(ButtonAnimation, APressShrinksTheButtonAndTheReleaseGrowsItBack) {
    int clicks = 0;
    auto sub = ButtonAnimationUtility::OnAnimationClick(a).Subscribe([&] { ++clicks; });
    // Held for 12 frames. The first check comes after 3, with the scale still moving from 1
    // towards 0.9, and the second after 11, when the shrink has ended but the button is still
    // down.
    input.PressAndHold(engine::ScriptedInput::ScreenPointOf(*a->GetNode()), 12);
    rt.StepFrames(3);
    const engine::Vector3 midway = Scale(a);
    EXPECT_LT(midway.x, 1.0f);
    EXPECT_GT(midway.x, 0.9f);
    rt.StepFrames(8);  // 0.1 s into the press
    EXPECT_EQ(Scale(a), Tarvik::GameConstants::Vector::TapDownDefaultVector);
    // Releases the button; the 8 frames after it leave room for the growth back to full size.
    Play();
    rt.StepFrames(8);
    EXPECT_EQ(Scale(a), Tarvik::GameConstants::Vector::TapUpDefaultVecor);
    EXPECT_EQ(clicks, 1);
}

// The animation follows the press itself, while the wait needs a real click. A disabled button
// therefore shrinks without ending the wait, and the same wait takes the first click after the
// button is enabled.
TEST_F(ButtonAnimation, ANonInteractableButtonStillAnimatesButItsWaitKeepsWaiting) {
    a->SetInteractable(false);
    engine::TaskHandle wait = owner->StartCoroutine(owner->OnAnimationClickAsCoroutine(a));
    input.PressAndHold(engine::ScriptedInput::ScreenPointOf(*a->GetNode()), 10);
    rt.StepFrames(9);
    EXPECT_EQ(Scale(a), Tarvik::GameConstants::Vector::TapDownDefaultVector);
    Play();
    Frames(10);
    EXPECT_TRUE(wait.IsRunning());
    a->SetInteractable(true);
    Click(a);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_FALSE(wait.Failed());
}

TEST_F(ButtonAnimation, TheWaitEndsAtTheFirstClickOnly) {
    // Counts the release action apart from the wait: the first click makes it 1 and ends the wait,
    // the second makes it 2.
    int after = 0;
    engine::TaskHandle wait =
        owner->StartCoroutine(ButtonAnimationUtility::OnAnimationClickAsCoroutine(
            a, nullptr, [&](engine::Node*) { ++after; }));
    EXPECT_TRUE(wait.IsRunning());
    Click(a);
    EXPECT_TRUE(wait.IsDone());
    Click(a);  // the caller's release action stays on the button; no second wait exists
    EXPECT_EQ(after, 2);
}

TEST_F(ButtonAnimation, ANullButtonIsAnArgumentError) {
    EXPECT_THROW(ButtonAnimationUtility::OnAnimationClick(nullptr), Vornex::ArgumentNullError);
    // The returned task is never started here, so the exception has to leave the call itself and
    // not surface later in the task.
    EXPECT_THROW(ButtonAnimationUtility::OnAnimationClickAsCoroutine(nullptr),
                 Vornex::ArgumentNullError);
}

// ---- tab rows ----

TEST_F(ButtonAnimation, TabColoursFollowPairsOfClicks) {
    // Share puts the later subscriptions on one upstream subscription, so the three button streams
    // are not subscribed again for each of them.
    auto clicks = ButtonAnimationUtility::OnAnimationClick(a)
                      .Merge(ButtonAnimationUtility::OnAnimationClick(b))
                      .Merge(ButtonAnimationUtility::OnAnimationClick(c))
                      .Share();
    owner->SelectedButtonColor(clicks);
    struct Step {
        engine::Button* click;
        engine::Color a, b, c;
    };
    const engine::Color grey = GameColor::SelectedButtonColor;
    // The pairs overlap: five clicks a, b, b, c, a give (a,b), (b,b), (b,c) and (c,a). In a pair
    // the first button turns white and then the second turns grey, which is why (b,b) leaves b
    // grey. With separate pairs the last click would have no partner, and a would stay white.
    for (Step s : {Step{a, kWhite, kWhite, kWhite},  // one click alone changes nothing
                   Step{b, kWhite, grey, kWhite}, Step{b, kWhite, grey, kWhite},
                   Step{c, kWhite, kWhite, grey}, Step{a, grey, kWhite, kWhite}}) {
        Click(s.click);
        EXPECT_EQ(Tint(a), s.a) << s.click->GetNode()->Name();
        EXPECT_EQ(Tint(b), s.b) << s.click->GetNode()->Name();
        EXPECT_EQ(Tint(c), s.c) << s.click->GetNode()->Name();
    }
}

TEST_F(ButtonAnimation, AForcedDoubleClickSelectsTheInitialTabAtOnce) {
    auto clicks = ButtonAnimationUtility::OnAnimationClick(a)
                      .Merge(ButtonAnimationUtility::OnAnimationClick(b))
                      .Share();
    owner->SelectedButtonSprite(clicks, "tab_on", "tab_off");
    // Two clicks at once form the pair (a,a), so a tab can be selected before the player has
    // touched the row.
    ExTrigger::OnForceClick(a, 2);
    EXPECT_EQ(Sprite(a), "tab_on");
    // b has been in no pair yet, so its sprite is left as it was and not set to "tab_off".
    EXPECT_EQ(Sprite(b), "");
    // The second forced click is the first half of this pair (a,b), so one real click is enough to
    // move the selection.
    Click(b);
    EXPECT_EQ(Sprite(a), "tab_off");
    EXPECT_EQ(Sprite(b), "tab_on");
}

TEST_F(ButtonAnimation, SelectionEndsWithTheOwnersNode) {
    auto clicks = ButtonAnimationUtility::OnAnimationClick(a)
                      .Merge(ButtonAnimationUtility::OnAnimationClick(b))
                      .Share();
    owner->SelectedButtonColor(clicks);
    engine::Destroy(owner->GetNode());
    // Destroy takes effect with the frame, so one has to pass before the clicks.
    Frames(1);
    // Two clicks are needed for the test to mean anything: after one, b would be white even with
    // the selection still running.
    Click(a);
    Click(b);
    EXPECT_EQ(Tint(b), kWhite);
}

// ---- toggles and whole rows ----

TEST_F(ButtonAnimation, ToggleFlipsOnlyTheExactSelectedTint) {
    // No pairs here: a click flips the button it came from and leaves the others alone, so the
    // very first click already has an effect.
    owner->MultipleSelectedButtonColor(ButtonAnimationUtility::OnAnimationClick(a).Merge(
        ButtonAnimationUtility::OnAnimationClick(b)));
    Click(a);
    EXPECT_EQ(Tint(a), GameColor::SelectedButtonColor);
    Click(a);
    EXPECT_EQ(Tint(a), kWhite);

    // Same red, green and blue as the selected tint, but half the alpha. It counts as not
    // selected, so the click moves it to the full selected tint and not to white.
    engine::Color fainter = GameColor::SelectedButtonColor;
    fainter.a = 0.5f;
    b->GetNode()->GetComponent<engine::Image>()->SetColor(fainter);
    Click(b);
    EXPECT_EQ(Tint(b), GameColor::SelectedButtonColor);
}

TEST_F(ButtonAnimation, ChangeAllButtonColorTintsEveryButtonAndIgnoresAnEmptyRow) {
    std::vector<engine::Button*> row{a, b};
    owner->ChangeAllButtonColor(true, row);
    EXPECT_EQ(Tint(a), GameColor::SelectedButtonColor);
    EXPECT_EQ(Tint(b), GameColor::SelectedButtonColor);
    // An empty row is accepted and changes nothing, so a keeps the tint from the call before.
    EXPECT_NO_THROW(owner->ChangeAllButtonColor(false, {}));
    EXPECT_EQ(Tint(a), GameColor::SelectedButtonColor);
    owner->ChangeAllButtonColor(false, row);
    EXPECT_EQ(Tint(b), kWhite);
    EXPECT_EQ(Tint(c), kWhite);
}

TEST_F(ButtonAnimation, UpdateButtonColorAndTextSetsTintAndTheLabelBelow) {
    engine::Node* labelNode = engine::Node::Create("Label", a->GetNode());
    auto* label = labelNode->AddComponent<engine::Text>();
    // The flag reads the other way round from a selection: false gives the selected tint and the
    // second text, true gives white and the first text.
    owner->UpdateButtonColorAndText(a, false, "受け取る", "受け取り済み");
    EXPECT_EQ(Tint(a), GameColor::SelectedButtonColor);
    EXPECT_EQ(label->GetText(), "受け取り済み");
    owner->UpdateButtonColorAndText(a, true, "受け取る", "受け取り済み");
    EXPECT_EQ(Tint(a), kWhite);
    EXPECT_EQ(label->GetText(), "受け取る");
    // b was given no label in this test, and the missing text is reported as an error, not
    // skipped.
    EXPECT_THROW(owner->UpdateButtonColorAndText(b, true, "x", "y"), std::logic_error);
}

// ---- looks with text materials ----

// Buttons whose label below carries a RichTextController with its two font materials.
class TextLooks : public ButtonAnimation {
protected:
    // The label component goes on before the controller that works with it. The tests step a frame
    // before they read `rich->label`.
    Tarvik::RichTextController* AddRichLabel(engine::Button* button) {
        engine::Node* n = engine::Node::Create("Label", button->GetNode());
        n->AddComponent<engine::SdfLabel>();
        auto* rich = n->AddComponent<Tarvik::RichTextController>();
        rich->selectedButtonMaterial = selectedMaterial;
        rich->unselectedButtonMaterial = unselectedMaterial;
        return rich;
    }
    // The sprite names sit on the button itself, so rows of this kind pass no names to the
    // presenter, unlike SelectedButtonSprite.
    static Tarvik::NormalButtonChanger* AddChanger(engine::Button* button) {
        auto* changer = button->GetNode()->AddComponent<Tarvik::NormalButtonChanger>();
        changer->selectedSprite = "tab_on";
        changer->unSelectedSprite = "tab_off";
        return changer;
    }
    static std::shared_ptr<engine::Material> FontOf(Tarvik::RichTextController* rich) {
        return rich->label->FontMaterial();
    }

    // Both materials use the same shader name. The tests compare shared pointers, so they tell the
    // two apart by identity and need the label to hold these very objects.
    std::shared_ptr<engine::Material> selectedMaterial =
        std::make_shared<engine::Material>("TextMesh/Distance Field", "Selected");
    std::shared_ptr<engine::Material> unselectedMaterial =
        std::make_shared<engine::Material>("TextMesh/Distance Field", "Unselected");
};

TEST_F(TextLooks, SpriteTabsSwitchImageLabelMaterialAndColourByPairs) {
    Tarvik::RichTextController* richA = AddRichLabel(a);
    Tarvik::RichTextController* richB = AddRichLabel(b);
    AddChanger(a);
    AddChanger(b);
    rt.Step();
    auto clicks = ButtonAnimationUtility::OnAnimationClick(a)
                      .Merge(ButtonAnimationUtility::OnAnimationClick(b))
                      .Share();
    owner->SelectedButtonSpriteAndTextMaterial(clicks);

    Click(a);  // one click alone changes nothing
    EXPECT_EQ(Sprite(a), "");
    // The label still has the material it started with, which is neither of the two, so both
    // checks are needed to show that nothing was assigned.
    EXPECT_NE(FontOf(richA), unselectedMaterial);
    EXPECT_NE(FontOf(richA), selectedMaterial);

    Click(b);
    EXPECT_EQ(Sprite(a), "tab_off");
    EXPECT_EQ(Sprite(b), "tab_on");
    EXPECT_EQ(FontOf(richA), unselectedMaterial);
    EXPECT_EQ(richA->label->GetColor(), GameColor::UnSelectedTextColor);
    EXPECT_EQ(FontOf(richB), selectedMaterial);
    EXPECT_EQ(richB->label->GetColor(), GameColor::SelectedTextColor);

    Click(b);  // the selected tab again: named twice, it ends selected
    EXPECT_EQ(Sprite(b), "tab_on");
    EXPECT_EQ(FontOf(richB), selectedMaterial);
    EXPECT_EQ(richB->label->GetColor(), GameColor::SelectedTextColor);
}

TEST_F(TextLooks, TextTogglesFlipTintAndFontMaterialTogether) {
    Tarvik::RichTextController* richA = AddRichLabel(a);
    rt.Step();
    owner->MultipleSelectedButtonColorAndTextMaterial(
        ButtonAnimationUtility::OnAnimationClick(a).Merge(
            ButtonAnimationUtility::OnAnimationClick(b)));
    Click(a);
    EXPECT_EQ(Tint(a), GameColor::SelectedButtonColor);
    // The selected tint goes with the unselected font here, the reverse of the sprite tabs above,
    // where the selected tab gets the selected font.
    EXPECT_EQ(FontOf(richA), unselectedMaterial);
    Click(a);
    EXPECT_EQ(Tint(a), kWhite);
    EXPECT_EQ(FontOf(richA), selectedMaterial);
    Click(b);  // no label controller: the tint alone flips
    EXPECT_EQ(Tint(b), GameColor::SelectedButtonColor);
}

TEST_F(TextLooks, WholeRowsAndSingleButtonsGiveSelectedButtonsTheUnselectedFont) {
    Tarvik::RichTextController* richA = AddRichLabel(a);
    rt.Step();
    std::vector<engine::Button*> row{a, b};
    // b has no rich label, so for it only the tint changes; a row may mix buttons with and without
    // one.
    owner->ChangeAllButtonColorAndTextMaterial(true, row);
    EXPECT_EQ(Tint(a), GameColor::SelectedButtonColor);
    EXPECT_EQ(Tint(b), GameColor::SelectedButtonColor);
    EXPECT_EQ(FontOf(richA), unselectedMaterial);
    owner->ChangeAllButtonColorAndTextMaterial(false, row);
    EXPECT_EQ(Tint(a), kWhite);
    EXPECT_EQ(FontOf(richA), selectedMaterial);
    EXPECT_NO_THROW(owner->ChangeAllButtonColorAndTextMaterial(true, {}));
    EXPECT_EQ(Tint(a), kWhite);

    // The same call that wrote to a plain Text earlier now finds the rich label and switches its
    // font along with the tint and the text.
    owner->UpdateButtonColorAndText(a, false, "受け取る", "受け取り済み");
    EXPECT_EQ(Tint(a), GameColor::SelectedButtonColor);
    EXPECT_EQ(richA->label->GetText(), "受け取り済み");
    EXPECT_EQ(FontOf(richA), unselectedMaterial);
    owner->UpdateButtonColorAndText(a, true, "受け取る", "受け取り済み");
    EXPECT_EQ(richA->label->GetText(), "受け取る");
    EXPECT_EQ(FontOf(richA), selectedMaterial);
}

// The tolerance lies between the two offsets tried: 1e-6 on red is still equal, 1e-3 is not. Alpha
// counts like the other channels, which agrees with the half-transparent tint in the toggle test.
TEST(ButtonColors, SameColorIsTheEnginesNearEquality) {
    const engine::Color grey = GameColor::SelectedButtonColor;
    EXPECT_TRUE(ButtonAnimationUtility::SameColor(grey, grey));
    EXPECT_TRUE(ButtonAnimationUtility::SameColor(grey, {grey.r + 1e-6f, grey.g, grey.b, grey.a}));
    EXPECT_FALSE(ButtonAnimationUtility::SameColor(grey, {grey.r + 1e-3f, grey.g, grey.b, grey.a}));
    EXPECT_FALSE(ButtonAnimationUtility::SameColor(grey, {grey.r, grey.g, grey.b, 0.99f}));
}

}  // namespace
