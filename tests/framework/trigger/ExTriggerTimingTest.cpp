/*
 * Checks the gestures that depend on elapsed time: double click, long click, and the choice
 * between single and long. Durations are written as frame counts, and callbacks record the frame
 * or count that the tests compare with the start or press frame. DoubleTapsFor builds a series of
 * taps from a list of gaps for the window cases. Because the numbers assume 1/60 s frames,
 * changing the frame length would mean working them out again.
 */
#include <gtest/gtest.h>

#include "engine/rx/Rx.h"
#include "framework/trigger/ExTrigger.h"
#include "tests/framework/trigger/UiFixture.h"

using namespace engine;
using tarvik_test::UiFixture;
using Vornex::ExTrigger;
using Vornex::ObservableSingleOrLongTapTrigger;
using Vornex::TapNode;

namespace {
// Frames of 1/60 s: 24 frames are 400 ms, 36 are 600 ms.
int DoubleTapsFor(std::vector<int> gapsInFrames) {
    UiFixture f;
    int doubles = 0;
    ExTrigger::OnDoubleClick(f.button).Subscribe([&](const TapNode&) { ++doubles; });
    f.input.Tap(f.Point());
    // A gap runs from one tap to the next, so the two frames taken off stand for the tap itself:
    // 24 becomes a wait of 22. Gaps below 2 would ask for a negative wait.
    for (int gap : gapsInFrames) f.input.Wait(gap - 2).Tap(f.Point());
    f.Play();
    f.Frames(40);  // let the last window close
    return doubles;
}
}  // namespace

TEST(ExTriggerDoubleClick, WindowsOf500msFromTheFirstClick) {
    EXPECT_EQ(DoubleTapsFor({24}), 1);      // 400 ms apart
    EXPECT_EQ(DoubleTapsFor({36}), 0);      // 600 ms: each click opens its own window
    // Clicks at 0, 100 and 200 ms put three in one window, which is not a double. In the next case
    // they fall at 0, 200 and 800 ms, so the first window holds two and the last click is alone in
    // its own.
    EXPECT_EQ(DoubleTapsFor({6, 6}), 0);    // three within 500 ms
    EXPECT_EQ(DoubleTapsFor({12, 36}), 1);  // a pair, then a lone click
}

TEST(ExTriggerDoubleClick, ReportedWhenTheWindowClosesAndCountsTwoFingerClicks) {
    UiFixture f;
    std::int64_t at = -1;
    ExTrigger::OnDoubleClick(f.button).Subscribe([&](const TapNode&) { at = Time::FrameCount(); });
    // Both clicks arrive at once, yet nothing may be reported until the window ends, since a third
    // click could still spoil the pair.
    ExTrigger::OnForceDoubleClick(f.button, 2);
    std::int64_t start = f.rt.Frame();
    f.Frames(29);
    EXPECT_EQ(at, -1);
    f.Frames(2);
    EXPECT_EQ(at, start + 30);  // 30 frames are 500 ms

    // Two fingers down: single-tap triggers ignore it, the detector still counts it.
    int doubles = 0;
    // Subscribed after the first window has closed, so the forced pair is not in this count.
    ExTrigger::OnDoubleClick(f.button).Subscribe([&](const TapNode&) { ++doubles; });
    RawInputFrame both;
    both.contacts = {{0, f.Point()}, {1, {5, 5}}};
    RawInputFrame none;
    f.input.Frame(both).Frame(none).Wait(3).Tap(f.Point());
    f.Play();
    f.Frames(40);
    EXPECT_EQ(doubles, 1);
}

TEST(ExTriggerLongClick, FiresAtTheThresholdAndAnEarlierReleaseCancels) {
    UiFixture f;
    std::vector<std::int64_t> fired;
    ExTrigger::OnLongClick(f.button).Subscribe(
        [&](const TapNode&) { fired.push_back(f.rt.Frame()); });
    // One frame short of the 60 that make up 1 s. The 60 frames run afterwards would expose a
    // timer that the release failed to cancel.
    f.input.PressAndHold(f.Point(), 59);  // released just before 1 s
    f.Play();
    f.Frames(60);
    EXPECT_TRUE(fired.empty());

    f.input.PressAndHold(f.Point(), 90);
    f.rt.Step();  // the press
    std::int64_t press = f.rt.Frame();
    // Stops at press + 59, so the single step after it is the one that reaches the threshold. The
    // 90-frame hold then goes on long enough to show that nothing fires twice.
    f.Frames(59);
    EXPECT_TRUE(fired.empty());
    f.rt.Step();  // exactly 1 s after the press
    EXPECT_EQ(fired, (std::vector<std::int64_t>{press + 60}));
    f.Play();
    EXPECT_EQ(fired.size(), 1u);  // once per hold
}

TEST(ExTriggerDoubleClick, AWindowClosesOnTimeWhileTheTriggerIsOff) {
    UiFixture f;
    std::int64_t at = -1;
    ExTrigger::OnDoubleClick(f.button).Subscribe([&](const TapNode&) { at = Time::FrameCount(); });
    ExTrigger::OnForceDoubleClick(f.button, 2);
    std::int64_t start = f.rt.Frame();
    // A window timed by the trigger's own per-frame step would stall here and leave at on -1.
    f.button->GetNode()->GetComponent<Vornex::ObservableDoubleTapTrigger>()->SetEnabled(false);
    f.Frames(31);
    EXPECT_EQ(at, start + 30);  // not held back until the trigger is on again
}

TEST(ExTriggerLongClick, TwoFingersAndMovingOffTheButtonDoNotCancelTheHold) {
    RawInputFrame none;
    for (bool twoFingers : {false, true}) {
        UiFixture f;
        int fired = 0;
        ExTrigger::OnLongClick(f.button).Subscribe([&](const TapNode&) { ++fired; });
        RawInputFrame press;
        press.contacts = {{0, f.Point()}};
        RawInputFrame held;
        // The press frame has one finger on the button in both passes; the disturbance starts with
        // the held frames. Seventy of them exceed the 60 needed, so one report is due.
        held.contacts = {{0, twoFingers ? f.Point() : Vector2{900, 900}}};
        if (twoFingers) held.contacts.push_back({1, {5, 5}});
        f.input.Frame(press);
        for (int i = 0; i < 70; ++i) f.input.Frame(held);
        f.input.Frame(none);
        f.Play();
        EXPECT_EQ(fired, 1) << (twoFingers ? "second finger" : "moved off");
    }
}

TEST(ExTriggerLongClick, RunsOnRealTimeAndTheIntervalIsSharedByTheNodesUsers) {
    UiFixture f;
    // At scale 0 game time stands still, so a hold measured on it would never reach its threshold.
    Time::SetTimeScale(0.0f);
    int fired = 0;
    ExTrigger::OnLongClick(f.button, 2.0f).Subscribe([&](const TapNode&) { ++fired; });
    // The later interval applies to the earlier subscriber too. Forty frames are about 667 ms,
    // enough for 0.5 s but not for 2 s, so a count of 2 shows that both use the new value.
    ExTrigger::OnLongClick(f.button, 0.5f).Subscribe([&](const TapNode&) { ++fired; });
    f.input.PressAndHold(f.Point(), 40);
    f.Play();
    EXPECT_EQ(fired, 2);  // both at 0.5 s despite the paused game clock
    Time::SetTimeScale(1.0f);
}

TEST(ExTriggerSingleOrLong, AClickIsSingleAndAHoldIsLongWithoutASecondSingle) {
    UiFixture f;
    std::vector<std::string> taps;
    ExTrigger::OnSingleOrLongClick(f.button).Subscribe(
        [&](const ObservableSingleOrLongTapTrigger::Result& t) {
            // The flags are read on the trigger inside the callback and stored as words, before
            // the next tap can change them.
            taps.push_back(t->IsLongTap() ? "long" : t->IsSingleTap() ? "single" : "?");
        });
    f.input.Tap(f.Point());
    f.Play();
    f.input.PressAndHold(f.Point(), 70);
    f.Play();
    f.input.Tap(f.Point());
    f.Play();
    EXPECT_EQ(taps, (std::vector<std::string>{"single", "long", "single"}));
}

TEST(ExTriggerSingleOrLong, TheWaitObjectResolvesAsLongWhileTheFingerIsDown) {
    UiFixture f;
    auto wait = ExTrigger::OnSingleOrLongClickToYieldInstruction(f.button);
    f.input.PressAndHold(f.Point(), 42);  // 0.7 s
    // 32 frames are about 533 ms, ten frames before the scripted release, so the answer cannot
    // have come from lifting the finger.
    f.rt.StepFrames(32);                  // past 0.5 s, finger still down
    EXPECT_FALSE(wait->keepWaiting());
    ASSERT_TRUE(wait->Result());
    EXPECT_TRUE(wait->Result()->IsLongTap());
    EXPECT_TRUE(f.button->GetNode()->GetComponent<Vornex::ObservableSingleOrLongTapTrigger>() ==
                wait->Result().Get());
}

TEST(ExTriggerSingleOrLong, TheCoroutineFormPassesTheTrigger) {
    UiFixture f;
    ObservableSingleOrLongTapTrigger* got = nullptr;
    TaskHandle h = ExTrigger::OnSingleOrLongClickCoroutine(
        f.button, [&](ObservableSingleOrLongTapTrigger* t) { got = t; });
    f.input.Tap(f.Point());
    f.Play();
    EXPECT_TRUE(h.IsDone());
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->IsSingleTap());
}
