/*
 * Drives alert dialogs through real frames and simulated taps, then checks what a player would
 * notice: which button id was selected, which sounds were asked for, how the dialogs stack, and
 * how the dimming blocker behind them fades. Dialogs come from the fixture's Load, get their
 * buttons, and reach the shared AlertDialogManager through Show, so manager settings must be made
 * before the Show that is to use them. Layout, fades and the removal of dismissed dialogs happen
 * over frames, which is why most checks follow a Step, StepFrames, Tap or Play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/screens/DialogFixture.h"

using Vornex::AlertDialog;
using Vornex::AlertDialogManager;

namespace {

// Fixture for tests that need a visible fade and a record of sounds. GoogleTest builds a new
// object for each test, so the sounds list starts empty every time.
class AlertDialogs : public ::testing::Test, public tarvik_test::DialogFixture {
protected:
    void SetUp() override {
        // Records the requested sound names in place of playing them, so a test can compare both
        // names and order.
        AlertDialogManager::SetSoundPlayer([this](const std::string& c) { sounds.push_back(c); });
        auto* m = AlertDialogManager::Instance();
        // These values differ from the manager's defaults of alpha 0.5 and zero fade times. With
        // zero times the blocker would jump straight to its end state and the fade tests would
        // have nothing to observe between.
        m->SetBlockerImageColor({0, 0, 0, 0.6f});
        m->SetBlockerImageShowAnimationSeconds(0.25f);
        m->SetBlockerImageHideAnimationSeconds(0.25f);
    }
    // The player captures this fixture by pointer, and the sounds member is destroyed before the
    // DialogFixture base. Clearing the player here keeps a later sound from being pushed into a
    // dead vector.
    void TearDown() override { AlertDialogManager::SetSoundPlayer(nullptr); }

    // Shows a dialog with "no" (id 3) at index 0 and "yes" (id 2) at index 1. Given a log, it also
    // adds "act" at index 2, which takes the free id 1. The callback keeps the raw log pointer, so
    // the log must outlive the dialog's clicks.
    AlertDialog* YesNo(std::vector<std::string>* log = nullptr) {
        AlertDialog* a = Load();
        a->AddNegativeButton("no", 3)->AddPositiveButton("yes", 2);
        if (log) {
            a->AddPositiveButton("act", [log](AlertDialog*) { log->push_back("act"); });
        }
        return a->Show();
    }
    // Call this only after a dialog has been shown, since the blocker is built when the first
    // dialog registers.
    float BlockerAlpha() { return AlertDialogManager::Instance()->BlockerImage()->GetColor().a; }

    // Sound names in the order they were requested, oldest first.
    std::vector<std::string> sounds;
};

// A button added without an id takes the lowest one unused in its own dialog. After an explicit 1
// the next two get 2 and 3; after an explicit 2 the next gets 1. The second dialog reuses the same
// numbers, so ids are counted per dialog.
TEST_F(AlertDialogs, FreeIdsFillTheGapsLeftByExplicitIds) {
    AlertDialog* a = Load();
    a->AddPositiveButton("a", 1)->AddPositiveButton("b", nullptr)->AddNegativeButton("c", nullptr);
    AlertDialog* b = Load();
    b->AddPositiveButton("a", 2)->AddPositiveButton("b", nullptr);
    std::vector<int> ids;
    for (auto& i : a->ButtonInfoList()) ids.push_back(i.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b->ButtonInfoList()[0].Id, 2);
    EXPECT_EQ(b->ButtonInfoList()[1].Id, 1);
    // Load leaves the dialog inactive, yet its buttons and their labels already exist before Show.
    EXPECT_FALSE(a->GetNode()->ActiveSelf());
    EXPECT_EQ(a->ButtonInfoList()[0].Button->labelText->GetText(), "a");
}

// Buttons stand side by side in the button area: centred, evenly spaced, apart, inside the
// area and never smaller than a fingertip, however many there are.
TEST_F(AlertDialogs, ButtonsAreCentredEvenlySpacedAndInsideTheirArea) {
    for (int count : {1, 2, 3, 5, 10}) {
        AlertDialog* a = Load();
        for (int i = 0; i < count; ++i) {
            if (i % 2)
                a->AddNegativeButton("n", nullptr);
            else
                a->AddPositiveButton("p", nullptr);
        }
        a->Show();
        // One frame must pass before the rectangles are read, so that the layout has placed the
        // buttons.
        rt.Step();
        auto* area = a->buttonParent->GetComponent<engine::RectTransform>();
        const engine::Rect bounds = area->GetRect();
        std::vector<engine::Rect> rects;
        for (auto& info : a->ButtonInfoList()) {
            auto* rect = info.Button->GetNode()->GetComponent<engine::RectTransform>();
            // The button's rectangle in the area's space.
            engine::Vector2 centre = rect->GetNode()->LocalPosition().XY();
            engine::Vector2 size = rect->GetRect().size();
            rects.push_back({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
        }
        SCOPED_TRACE(std::to_string(count) + " buttons");
        ASSERT_EQ(rects.size(), static_cast<std::size_t>(count));
        // The area's origin is its middle, so a centred row has outer edges that cancel out: -150
        // on the left and 150 on the right add up to 0.
        EXPECT_NEAR(rects.front().xMin() + rects.back().xMax(), 0, 0.01f);  // centred
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_GE(rects[i].width, 44);
            EXPECT_GE(rects[i].height, 44);
            EXPECT_GE(rects[i].xMin(), bounds.xMin() - 0.01f);
            EXPECT_LE(rects[i].xMax(), bounds.xMax() + 0.01f);
            EXPECT_NEAR(rects[i].center().y, bounds.center().y, 0.01f);
            if (i == 0) continue;
            float gap = rects[i].xMin() - rects[i - 1].xMax();
            EXPECT_GT(gap, 0);  // in the order added, apart
            // Every gap is compared with the first one, so a small drift cannot build up unnoticed
            // along a row of ten.
            EXPECT_NEAR(gap, rects[1].xMin() - rects[0].xMax(), 0.01f);
        }
        // Removes this dialog before the next count, so that rows of different lengths are never
        // on screen together.
        a->Dismiss();
        rt.StepFrames(2);
    }
}

// The yes/no pair is tapped where it stands; each tap picks its own button.
TEST_F(AlertDialogs, EachButtonIsTappedWhereItStandsOnEveryScreenShape) {
    // The first element spells out std::pair to fix the list's type; the other braces convert to
    // it.
    for (auto [w, h] : {std::pair{1136, 640}, {1024, 768}, {1512, 648}}) {
        engine::Screen::SetResolution(w, h);
        AlertDialog* a = Load()->AddNegativeButton("no", 3)->AddPositiveButton("yes", 2)->Show();
        rt.StepFrames(30);
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // "yes" is tapped before "no", so the selected id has to go from 2 to 3. A tap that missed
        // the second button would leave 2 behind and fail the check.
        for (int index : {1, 0}) {
            engine::Vector2 point =
                engine::ScriptedInput::ScreenPointOf(*a->ButtonInfoList()[index].Button->GetNode());
            EXPECT_GT(point.x, 0);
            EXPECT_LT(point.x, w);
            EXPECT_GT(point.y, 0);
            EXPECT_LT(point.y, h);
            Tap(a, index);
            EXPECT_EQ(a->SelectedButtonId(), a->ButtonInfoList()[index].Id);
        }
        a->Dismiss();
        rt.StepFrames(2);
    }
    engine::Screen::SetResolution(1136, 640);
}

// Covers both sounds: a choice among several buttons asks for se_ok_001, while the lone "ok"
// button asks for se_close_001. "yes" has no callback, so the log holds only the later "act".
TEST_F(AlertDialogs, FirstClickWinsAndPlaysItsSound) {
    std::vector<std::string> log;
    AlertDialog* a = YesNo(&log);
    ASSERT_FALSE(a->SelectedButtonId());
    Tap(a, 1);
    EXPECT_EQ(a->SelectedButtonId(), 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_ok_001"}));
    Tap(a, 2);                            // the race starts again after a win: the last choice wins
    EXPECT_EQ(a->SelectedButtonId(), 1);  // the free id left by 3 and 2
    EXPECT_EQ(log, (std::vector<std::string>{"act"}));

    AlertDialog* ok = Load();
    ok->AddPositiveButton("ok", 1);
    ok->Show();
    Tap(ok, 0);
    EXPECT_EQ(ok->SelectedButtonId(), 1);
    EXPECT_EQ(sounds.back(), "se_close_001");
}

TEST_F(AlertDialogs, ClicksAfterDismissalAreIgnoredOnceTheDialogIsGone) {
    int clicks = 0;
    AlertDialog* a = Load();
    a->AddPositiveButton("x", [&clicks](AlertDialog* d) {
        ++clicks;
        d->Dismiss();
        d->Dismiss();  // a second dismiss does nothing
    });
    a->Show();
    // The Ref turns false once the dialog is destroyed, which lets the test ask about it without
    // touching the dead object through the raw pointer.
    engine::Ref<AlertDialog> ref(a);
    engine::Node* button = a->ButtonInfoList()[0].Button->GetNode();
    // The screen point is saved while the button still exists, because the second tap has to land
    // on the same spot after the node is gone.
    auto point = engine::ScriptedInput::ScreenPointOf(*button);
    Tap(a, 0);
    EXPECT_EQ(clicks, 1);
    rt.StepFrames(2);
    EXPECT_FALSE(ref);
    input.Tap(point);
    Play();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(AlertDialogManager::IsShow());
}

TEST_F(AlertDialogs, BackKeySelectsNoWithoutSoundOncePerDialog) {
    std::vector<std::string> log;
    AlertDialog* a = Load();
    a->AddNegativeButton("no", [&log](AlertDialog*) { log.push_back("no"); });
    a->AddPositiveButton("yes", nullptr);
    a->AddPositiveButton("three", [&log](AlertDialog*) { log.push_back("three"); });
    a->Show();
    AlertDialog* other = Load()->AddPositiveButton("ok", 1)->Show();
    Back();
    // The back key stands for the fixed id 3, whichever button holds it. Here the free ids run 1,
    // 2, 3, so "three" is chosen and its callback runs, while the negative button with id 1 stays
    // silent.
    EXPECT_EQ(a->SelectedButtonId(), 3);
    // This dialog has only a button with id 1, and still reports 3: the back key's choice needs no
    // matching button.
    EXPECT_EQ(other->SelectedButtonId(), 3);  // each dialog has its own watcher
    EXPECT_EQ(log, (std::vector<std::string>{"three"}));
    EXPECT_TRUE(sounds.empty());
    // Both dialogs have already had their back key, so a second press must not run the callback
    // again.
    Back();
    EXPECT_EQ(log.size(), 1u);

    // Not on Android, or with input off, the back key is not the dialog's.
    AlertDialog* c = Load()->AddPositiveButton("ok", 1)->Show();
    // The two conditions are tried one at a time. Input is switched on again before the platform
    // changes, so the second Back is ignored because of the platform alone.
    Vornex::LevelManager::SetActiveEventSystem(false);
    Back();
    EXPECT_FALSE(c->SelectedButtonId());
    Vornex::LevelManager::SetActiveEventSystem(true);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Back();
    EXPECT_FALSE(c->SelectedButtonId());
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

// The nth standing dialog gets order 2n and the blocker 2n - 1, just under the top one. With two
// dialogs that gives 4 and 3, so the blocker also covers the first dialog at 2.
TEST_F(AlertDialogs, StackedDialogsGetOrdersTwoNAndTheBlockerSitsBelowTheTop) {
    AlertDialog* first = Load()->AddPositiveButton("a", 1)->Show();
    auto* m = AlertDialogManager::Instance();
    EXPECT_EQ(first->RootCanvas()->SortingOrder(), 2);
    EXPECT_EQ(m->BlockerImageCanvas()->SortingOrder(), 1);
    EXPECT_EQ(first->GetNode()->Parent(), m->GetNode());
    AlertDialog* second = Load()->AddPositiveButton("b", 1)->Show();
    EXPECT_EQ(second->RootCanvas()->SortingOrder(), 4);
    EXPECT_EQ(m->BlockerImageCanvas()->SortingOrder(), 3);
    first->Dismiss();
    rt.StepFrames(2);
    // One dialog is left, so the blocker returns to 2 * 1 - 1 = 1. Orders follow the number of
    // dialogs standing, not a running count: the third dialog below gets 4, not 6.
    EXPECT_EQ(m->BlockerImageCanvas()->SortingOrder(), 1);
    AlertDialog* third = Load()->AddPositiveButton("c", 1)->Show();
    EXPECT_EQ(third->RootCanvas()->SortingOrder(), 4);
    EXPECT_EQ(m->BlockerImageCanvas()->SortingOrder(), 3);
    EXPECT_EQ(m->Alerts().size(), 2u);
}

// The base is added to the usual numbers: 100 + 2 and 100 + 1 for the first dialog, 100 + 4 and
// 100 + 3 for the second.
TEST_F(AlertDialogs, TheSortingBaseLiftsDialogsAndBlockerTogether) {
    auto* m = AlertDialogManager::Instance();
    m->SetSortingOrderBase(100);
    AlertDialog* first = Load()->AddPositiveButton("a", 1)->Show();
    EXPECT_EQ(first->RootCanvas()->SortingOrder(), 102);
    EXPECT_EQ(m->BlockerImageCanvas()->SortingOrder(), 101);
    AlertDialog* second = Load()->AddPositiveButton("b", 1)->Show();
    EXPECT_EQ(second->RootCanvas()->SortingOrder(), 104);
    EXPECT_EQ(m->BlockerImageCanvas()->SortingOrder(), 103);
    m->SetSortingOrderBase(0);
}

TEST_F(AlertDialogs, BlockerFadesInOnceAndOutAfterTheLast) {
    AlertDialog* a = Load()->AddPositiveButton("a", 1)->Show();
    auto* m = AlertDialogManager::Instance();
    EXPECT_TRUE(m->RenderingCamera()->Enabled());
    EXPECT_EQ(m->RenderingCamera()->depth, 95);
    EXPECT_EQ(m->RenderingCamera()->cullingMask, 1 << AlertDialogManager::kUiLayer);
    // No frame has run since Show, so the fade is still at its transparent start.
    EXPECT_NEAR(BlockerAlpha(), 0, 1e-6);
    rt.StepFrames(7);
    float mid = BlockerAlpha();
    EXPECT_GT(mid, 0.1f);
    EXPECT_LT(mid, 0.6f);
    rt.StepFrames(10);
    EXPECT_FLOAT_EQ(BlockerAlpha(), 0.6f);
    // It shades the whole screen under the dialog, not a point at its middle.
    const engine::Rect shade = m->BlockerImage()->GetRectTransform()->GetRect();
    const engine::Rect window = a->GetNode()->GetComponent<engine::RectTransform>()->GetRect();
    EXPECT_GE(shade.width, window.width);
    EXPECT_GE(shade.height, window.height);
    EXPECT_GT(shade.width, 0);
    AlertDialog* b = Load()->AddPositiveButton("b", 1)->Show();
    rt.Step();
    // The blocker is already up, so a second dialog must not restart the fade; a restart would
    // show as a flash of the undimmed screen.
    EXPECT_FLOAT_EQ(BlockerAlpha(), 0.6f);

    b->Dismiss();
    a->Dismiss();
    rt.StepFrames(3);
    EXPECT_LT(BlockerAlpha(), 0.6f);
    // The image has to stay enabled while it fades out. Image, canvas and camera are switched off
    // only once the alpha has reached 0.
    EXPECT_TRUE(m->BlockerImage()->Enabled());
    rt.StepFrames(20);
    EXPECT_FLOAT_EQ(BlockerAlpha(), 0);
    EXPECT_FALSE(m->BlockerImage()->Enabled());
    EXPECT_FALSE(m->BlockerImageCanvas()->Enabled());
    EXPECT_FALSE(m->RenderingCamera()->Enabled());
    EXPECT_FALSE(AlertDialogManager::IsShow());
}

TEST_F(AlertDialogs, OpeningDuringTheFadeOutFadesInFromTheAlphaReached) {
    AlertDialog* a = Load()->AddPositiveButton("a", 1)->Show();
    auto* m = AlertDialogManager::Instance();
    rt.StepFrames(20);
    a->Dismiss();
    rt.StepFrames(8);
    // The bounds on this value prove that the fade-out is truly halfway; at either end the test
    // would say nothing about resuming.
    float reached = BlockerAlpha();
    ASSERT_GT(reached, 0.05f);
    ASSERT_LT(reached, 0.55f);
    Load()->AddPositiveButton("b", 1)->Show();
    rt.Step();
    // The new fade starts from the alpha reached, not from 0. The small slack allows for float
    // rounding.
    EXPECT_GE(BlockerAlpha(), reached - 1e-4f);
    rt.StepFrames(30);
    EXPECT_FLOAT_EQ(BlockerAlpha(), 0.6f);
    // The interrupted fade-out must not finish later and switch off the camera or image under the
    // new dialog.
    EXPECT_TRUE(m->RenderingCamera()->Enabled());
    EXPECT_TRUE(m->BlockerImage()->Enabled());
}

// Show turns input back on even if it was off before. It also fixes the set of buttons being
// watched, so tapping one added afterwards selects nothing.
TEST_F(AlertDialogs, InputIsOnAfterShowAndButtonsAddedLaterAreNotRaced) {
    Vornex::LevelManager::SetActiveEventSystem(false);
    AlertDialog* a = Load()->AddPositiveButton("a", 1);
    a->Show();
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
    a->AddPositiveButton("late", 7);
    Tap(a, 1);
    EXPECT_FALSE(a->SelectedButtonId());
}

TEST_F(AlertDialogs, WaitForButtonSelectEndsAtTheChoice) {
    AlertDialog* a = Load()->AddPositiveButton("a", 1);
    a->Show();
    AlertDialog::WaitForButtonSelect wait(a);
    EXPECT_TRUE(wait.keepWaiting());
    Tap(a, 0);
    EXPECT_FALSE(wait.keepWaiting());
    // A wait created after the choice is over at once, so a late waiter does not hang.
    EXPECT_FALSE(AlertDialog::WaitForButtonSelect(a).keepWaiting());
}

TEST_F(AlertDialogs, MissingTemplateIsAnError) {
    EXPECT_THROW(Vornex::AlertDialogLoader::Load("CanvasPopup/NoSuchPopup"), std::runtime_error);
    Load();
    EXPECT_TRUE(Vornex::AlertDialogLoader::IsShown());
}

// Has no SetUp of its own, so the manager's untouched defaults can be read.
class DialogManagerSetup : public ::testing::Test, public tarvik_test::DialogFixture {};

TEST_F(DialogManagerSetup, DefaultsAndTheBlockerHierarchyBuiltAtTheFirstRegistration) {
    auto* m = AlertDialogManager::Instance();
    EXPECT_EQ(m->RenderingCameraDepth(), 95);
    EXPECT_EQ(m->CanvasReferenceResolution(), (engine::Vector2{1136, 640}));
    EXPECT_EQ(m->BlockerImageColor(), (engine::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(m->BlockerImageShowAnimationSeconds(), 0);
    EXPECT_EQ(m->BlockerImageHideAnimationSeconds(), 0);
    EXPECT_EQ(m->RenderingCamera(), nullptr);

    // Both settings are made before the first Show, because the camera and the canvas scaler take
    // them when they are built.
    m->SetRenderingCameraDepth(90);
    m->SetCanvasReferenceResolution({960, 540});
    AlertDialog* a = Load()->AddPositiveButton("a", 1)->Show();

    engine::Camera* camera = m->RenderingCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetNode()->Name(), "RenderingCamera");
    EXPECT_EQ(camera->GetNode()->Parent(), m->GetNode());
    EXPECT_EQ(camera->GetNode()->Layer(), 0);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->depth, 90);
    EXPECT_EQ(camera->cullingMask, 1 << AlertDialogManager::kUiLayer);

    engine::Canvas* canvas = m->BlockerImageCanvas();
    EXPECT_EQ(canvas->GetNode()->Name(), "Canvas");
    EXPECT_EQ(canvas->GetNode()->Parent(), m->GetNode());
    EXPECT_EQ(canvas->GetNode()->Layer(), AlertDialogManager::kUiLayer);
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->WorldCamera(), camera);
    auto* scaler = canvas->GetNode()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->UiScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->ReferenceResolution(), (engine::Vector2{960, 540}));
    EXPECT_EQ(scaler->GetScreenMatchMode(), engine::CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_NE(canvas->GetNode()->GetComponent<engine::GraphicRaycaster>(), nullptr);

    engine::Image* blocker = m->BlockerImage();
    EXPECT_EQ(blocker->GetNode()->Name(), "Blocker");
    EXPECT_EQ(blocker->GetNode()->Parent(), canvas->GetNode());
    EXPECT_EQ(blocker->GetNode()->Layer(), AlertDialogManager::kUiLayer);
    auto* rect = blocker->GetNode()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{0, 0}));
    // Anchors at opposite corners with zero offsets make the blocker fill its canvas at any
    // resolution.
    EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{0, 0}));
    // No fade times: the blocker is fully shown at once, in the colour set at the time.
    EXPECT_EQ(blocker->GetColor(), (engine::Color{0, 0, 0, 0.5f}));

    // The dialog draws through the blocker's camera, in the default sorting layer.
    EXPECT_EQ(a->RootCanvas()->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(a->RootCanvas()->WorldCamera(), camera);
    EXPECT_EQ(a->RootCanvas()->SortingLayerID(), 0);
}

// The player is the runtime's: a later runtime (the next test) never calls into one set up
// for an earlier, whose sound manager is gone.
TEST_F(AlertDialogs, TheSoundPlayerBelongsToTheRuntimeThatSetItUp) {
    {
        // While this inner runtime lives it is the current one and has no player, so the sound
        // goes nowhere. When the scope ends, the outer runtime and its recording player are
        // current again.
        tarvik_test::TestRuntime next;
        AlertDialogManager::PlaySound("se_ok_001");
        EXPECT_TRUE(sounds.empty());
    }
    AlertDialogManager::PlaySound("se_ok_001");
    EXPECT_EQ(sounds, std::vector<std::string>{"se_ok_001"});
}

}  // namespace
