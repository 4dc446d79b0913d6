/*
 * Tests the loops that tie a presenter's buttons to handlers: a handler waits for one click, acts
 * and ends, and the loop then runs it again for the next click. A handler notices taps only while
 * it waits, so a tap made during its action is lost, not queued. The fixture assigns the buttons
 * before starting the loops, because the handlers read them, and the tests then tap, advance
 * frames and compare the log and the sounds played. The last test covers pushing a screen by a
 * name that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/rx/Observable.h"
#include "framework/trigger/ExTrigger.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "tests/game/shell/ShellUiFixture.h"

namespace {

using shell_test::ShellUiFixture;
using Strings = std::vector<std::string>;

// A screen with two buttons handled the way every screen handles them: each handler waits
// for one animated click, plays its sound, then acts for a number of frames.
class LoopPresenter : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(LoopPresenter)
public:
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> closeButton;
    // Frames a handler stays busy between its ".act" and ".end" entries; with 0 both are written
    // in one go.
    int actFrames = 10;
    Strings log;

    void StartLoops() {
        SubscribeButtonLoop(&LoopPresenter::OnClickOkButton);
        SubscribeButtonLoop(&LoopPresenter::OnClickCloseButton);
    }
    // The work is done in a static coroutine that gets the presenter as a Ref argument, so the
    // coroutine keeps its own reference and has no hidden this pointer.
    engine::Task OnClickOkButton() { return Handle(engine::Ref(this), "ok", "se_ok_001"); }
    engine::Task OnClickCloseButton() { return Handle(engine::Ref(this), "close", "se_close_001"); }

private:
    // The strings are taken by value because a coroutine keeps its parameters across waits;
    // references to the caller's temporaries would dangle after the first suspension.
    static engine::Task Handle(engine::Ref<LoopPresenter> self, std::string name,
                               std::string clip) {
        engine::Button* button = name == "ok" ? self->okButton.Get() : self->closeButton.Get();
        co_await self->OnAnimationClickAsCoroutine(button);
        Tarvik::SoundManager::Instance()->Play(clip);
        self->log.push_back(name + ".act");
        for (int i = 0; i < self->actFrames; ++i) co_await engine::NextFrame();
        self->log.push_back(name + ".end");
    }
};

// A handler that waits on its button directly, not through the animated click (which waits
// for a switched-off button to come back on).
class DirectClickPresenter : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(DirectClickPresenter)
public:
    engine::Ref<engine::Button> startButton;
    int clicks = 0;

    void StartLoop() { SubscribeButtonLoop(&DirectClickPresenter::OnClickStartButton); }
    engine::Task OnClickStartButton() { return Handle(engine::Ref(this)); }

private:
    static engine::Task Handle(engine::Ref<DirectClickPresenter> self) {
        // The flag is shared between the coroutine and the callback, so the callback has somewhere
        // valid to write whichever of the two lives longer.
        auto tapped = std::make_shared<bool>(false);
        auto onResult = [tapped](engine::Node* node) { *tapped = node != nullptr; };
        engine::TaskHandle click =
            Vornex::ExTrigger::OnClickAsCoroutine(self->startButton.Get(), onResult);
        co_await click;
        // The presenter may have gone during the wait, so self is tested before use. A null node
        // passed to the callback leaves the flag false, and such a wait does not count as a click.
        if (self && *tapped) ++self->clicks;
    }
};

class ButtonLoop : public ShellUiFixture {
protected:
    ButtonLoop() {
        screen = engine::Node::Create("Screen", canvas);
        screen->GetOrAddComponent<engine::RectTransform>();
        presenter = screen->AddComponent<LoopPresenter>();
        presenter->okButton = AddButton("OkButton", screen);
        presenter->closeButton = AddButton("CloseButton", screen);
        rt.Step();
        presenter->StartLoops();
    }
    engine::Button* Ok() { return presenter->okButton.Get(); }
    engine::Button* Close() { return presenter->closeButton.Get(); }

    engine::Node* screen = nullptr;
    LoopPresenter* presenter = nullptr;
    // As a member it is built before the constructor body runs, so errors logged during the
    // fixture's set-up are captured too.
    tarvik_test::LogCapture logs;
};

TEST_F(ButtonLoop, DropsASecondTapWhileTheHandlerRunsAndTakesTheNextOneAfterIt) {
    Tap(Ok());
    Play();
    EXPECT_EQ(presenter->log, (Strings{"ok.act"}));
    EXPECT_EQ(sounds, (Strings{"se_ok_001"}));

    Tap(Ok());  // the handler is still acting: not seen, not queued
    Play();
    ASSERT_EQ(presenter->log, (Strings{"ok.act"}));
    // Matches the default actFrames of 10, so the first handler reaches its end here.
    Frames(10);
    EXPECT_EQ(presenter->log, (Strings{"ok.act", "ok.end"}));
    Frames(5);
    EXPECT_EQ(presenter->log, (Strings{"ok.act", "ok.end"}));  // the dropped tap stays dropped

    Tap(Ok());
    Play();
    EXPECT_EQ(presenter->log, (Strings{"ok.act", "ok.end", "ok.act"}));
    EXPECT_EQ(sounds, (Strings{"se_ok_001", "se_ok_001"}));
    EXPECT_TRUE(logs.Errors().empty());
}

TEST_F(ButtonLoop, EachButtonHasItsOwnLoop) {
    Tap(Ok());
    Play();
    Tap(Close());  // the ok handler runs, the close loop still waits
    Play();
    EXPECT_EQ(presenter->log, (Strings{"ok.act", "close.act"}));
    EXPECT_EQ(sounds, (Strings{"se_ok_001", "se_close_001"}));
}

TEST_F(ButtonLoop, AHandlerThatEndsAtOnceIsReadyForTheVeryNextTap) {
    // With no frames to wait, the loop has to be listening again before the following tap, or one
    // of the three pairs would be missing.
    presenter->actFrames = 0;
    for (int i = 0; i < 3; ++i) {
        Tap(Ok());
        Play();
    }
    EXPECT_EQ(presenter->log,
              (Strings{"ok.act", "ok.end", "ok.act", "ok.end", "ok.act", "ok.end"}));
}

TEST_F(ButtonLoop, DestroyingTheScreenEndsItsLoopsEvenInTheMiddleOfAHandler) {
    Tap(Ok());
    Play();
    // The point is worked out while the button still exists, since the tap after the destruction
    // has no node to ask.
    const engine::Vector2 where = engine::ScriptedInput::ScreenPointOf(*Ok()->GetNode());
    engine::Destroy(screen);
    // Twice the ten frames the handler needed, so one that had survived would have run on to its
    // end. The presenter's log went with the screen, which is why the sounds and logged errors are
    // checked instead.
    Frames(20);
    input.Tap(where);  // nothing left to tap
    Play();
    EXPECT_EQ(sounds, (Strings{"se_ok_001"}));
    EXPECT_TRUE(logs.Errors().empty()) << logs.Errors().front();
}

TEST_F(ButtonLoop, AButtonSwitchedOffIsNotAClickAndTakesTapsWhenOnAgain) {
    Ok()->GetNode()->SetActive(false);
    Frames(3);
    EXPECT_TRUE(presenter->log.empty());
    EXPECT_TRUE(sounds.empty());

    Ok()->GetNode()->SetActive(true);
    Frames(2);
    Tap(Ok());
    Play();
    EXPECT_EQ(presenter->log, (Strings{"ok.act"}));
    EXPECT_TRUE(logs.Errors().empty());
}

// A screen hidden under a pop-up (or on its way out) switches its buttons off: its loops start
// no click wait on them until it is shown again, and then take taps as before.
TEST_F(ButtonLoop, AHiddenScreenStartsNoClickWaitUntilItIsShownAgain) {
    engine::Node* title = engine::Node::Create("Title", canvas);
    title->GetOrAddComponent<engine::RectTransform>();
    auto* direct = title->AddComponent<DirectClickPresenter>();
    direct->startButton = AddButton("StartButton", title);
    rt.Step();
    direct->StartLoop();
    // Lets the loop settle into its click wait, so hiding the title interrupts a wait already
    // under way.
    Frames(2);
    title->SetActive(false);
    Frames(5);
    EXPECT_TRUE(logs.Errors().empty()) << logs.Errors().front();

    title->SetActive(true);
    Frames(2);
    Tap(direct->startButton.Get());
    Play();
    EXPECT_EQ(direct->clicks, 1);
    // A second tap shows that the loop goes on after being hidden and does not just finish the
    // wait it had.
    Tap(direct->startButton.Get());
    Play();
    EXPECT_EQ(direct->clicks, 2);
    EXPECT_TRUE(logs.Errors().empty()) << logs.Errors().front();
}

TEST_F(ButtonLoop, AButtonDestroyedBeforeItsClickIsReportedNotHandled) {
    // Only this button is destroyed, not the screen, so its loop must report the loss while the
    // close button's loop carries on.
    engine::Destroy(Ok()->GetNode());
    Frames(3);
    EXPECT_TRUE(presenter->log.empty());
    EXPECT_TRUE(logs.HasError("destroyed before it was clicked"));
    Tap(Close());  // the other loop lives on
    Play();
    EXPECT_EQ(presenter->log, (Strings{"close.act"}));
}

TEST_F(ButtonLoop, PressFeedbackIsRegisteredOncePerButtonHoweverOftenTheLoopWaits) {
    presenter->actFrames = 0;
    for (int i = 0; i < 4; ++i) {
        Tap(Ok());
        Play();
    }
    Frames(30);  // every press and release tween has played out
    // Taken after the earlier tweens have ended, so the count after the press differs only by what
    // that press starts.
    const std::size_t before = engine::Tweens::Manager().ActiveCount();
    // The loop has waited five times by now, once at the start and once after each of the four
    // clicks. Feedback registered per wait would start several tweens on this press instead of
    // one.
    input.PressAndHold(engine::ScriptedInput::ScreenPointOf(*Ok()->GetNode()), 1);
    rt.Step();
    EXPECT_EQ(engine::Tweens::Manager().ActiveCount(), before + 1);
    Play();
}

// ---- pushes by name ----

TEST_F(ButtonLoop, PushingAScreenNameWithoutAScreenFails) {
    engine::TaskHandle h =
        presenter->StartCoroutine(presenter->PushSubLevelAsCoroutine("NoSuchScreen", true));
    // No frame is stepped first: the push has to have failed by the time StartCoroutine returns.
    ASSERT_TRUE(h.Failed());
    EXPECT_NE(engine::Log::Describe(h.Error()).find("NoSuchScreen"), std::string::npos);
    h = presenter->StartCoroutine(presenter->PushLevelAsCoroutine("NoSuchScreen", true));
    EXPECT_TRUE(h.Failed());
}

}  // namespace
