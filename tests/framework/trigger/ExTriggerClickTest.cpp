/*
 * Drives one button with scripted input and checks the click, press, release and press-and-hold
 * streams it produces. The tests subscribe first, queue contacts on f.input, then run frames with
 * Play, Frames or StepFrames; the queued input has no effect until those frames run. Forced clicks
 * skip that path and reach the subscriber during the call itself. Callbacks write to local
 * counters and logs, which the expectations read after the frames have run.
 */
#include <gtest/gtest.h>

#include "engine/rx/Rx.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/trigger/ExTrigger.h"
#include "tests/framework/trigger/UiFixture.h"

using namespace engine;
using tarvik_test::UiFixture;
using Vornex::ExTrigger;
using Vornex::TapNode;

TEST(ExTriggerClick, AScriptedTapIsOneClickWithPressAndReleaseActions) {
    UiFixture f;
    std::vector<std::string> log;
    // Both actions and the subscriber write to one log, so the final comparison checks their order
    // too: the release action has to run before the click reaches the subscriber.
    auto sub =
        ExTrigger::OnClick(
            f.button, [&](Node*) { log.push_back("down"); }, [&](Node*) { log.push_back("up"); })
            .Subscribe([&](const TapNode& n) {
                log.push_back(n.Get() == f.button->GetNode() ? "click" : "?");
            });
    f.input.Tap(*f.button->GetNode());
    f.Play();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST(ExTriggerClick, ActionsGivenTwiceRunTwicePerPress) {
    UiFixture f;
    int downs = 0, ups = 0, clicks = 0;
    // Each OnClick call adds its own pair of actions and its own subscriber. If a second call
    // replaced the first one's actions, downs and ups would stop at 1.
    for (int i = 0; i < 2; ++i)
        ExTrigger::OnClick(
            f.button, [&](Node*) { ++downs; }, [&](Node*) { ++ups; })
            .Subscribe([&](const TapNode&) { ++clicks; });
    f.input.Tap(f.Point());
    f.Play();
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(clicks, 2);  // two subscribers
}

TEST(ExTriggerClick, ANonInteractableButtonDropsClicksButStillRunsActions) {
    UiFixture f;
    int clicks = 0, downs = 0;
    // A null release action is allowed. Interactability filters the click stream alone, which is
    // why the press action still counts the tap that gives no click.
    ExTrigger::OnClick(
        f.button, [&](Node*) { ++downs; }, nullptr)
        .Subscribe([&](const TapNode&) { ++clicks; });
    f.button->SetInteractable(false);
    f.input.Tap(f.Point());
    f.Play();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 1);
    f.button->SetInteractable(true);  // dropped, not queued
    // Two frames without input give a held-back click the chance to appear before the next tap
    // raises the count.
    f.Frames(2);
    EXPECT_EQ(clicks, 0);
    f.input.Tap(f.Point());
    f.Play();
    EXPECT_EQ(clicks, 1);
}

TEST(ExTriggerClick, ASecondFingerOnTheScreenMakesNoClick) {
    UiFixture f;
    int clicks = 0, downs = 0;
    ExTrigger::OnClick(
        f.button, [&](Node*) { ++downs; }, nullptr)
        .Subscribe([&](const TapNode&) { ++clicks; });
    RawInputFrame both;
    both.contacts = {{0, f.Point()}, {1, {5, 5}}};
    // Contact 1 is there from the first frame, so the press itself is refused as well as the
    // click: downs has to stay 0, not just clicks.
    f.input.Frame(both).Frame(both);
    RawInputFrame second;
    second.contacts = {{1, {5, 5}}};  // the first finger lifts while the second stays
    f.input.Frame(second);
    f.Play();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);
}

TEST(ExTriggerClick, WithMultiTouchOffTheSecondFingerIsNotSeenAndTheClickCounts) {
    UiFixture f;
    // Has to be set before the frames play. Contact 1 is then left out of the count, and the same
    // two-finger press that gives nothing in the test above gives one click.
    Input::SetMultiTouchEnabled(false);
    int clicks = 0;
    ExTrigger::OnClick(f.button).Subscribe([&](const TapNode&) { ++clicks; });
    RawInputFrame both;
    both.contacts = {{0, f.Point()}, {1, {5, 5}}};
    f.input.Frame(both).Frame(both);
    RawInputFrame none;
    f.input.Frame(none);
    f.Play();
    EXPECT_EQ(clicks, 1);
}

TEST(ExTriggerClick, ForcedClicksNeedASubscriberAndMeetTheFilter) {
    UiFixture f;
    int clicks = 0;
    ExTrigger::OnForceClick(f.button, 3);  // nobody asked yet
    ExTrigger::OnForceClick(nullptr, 3);   // ignored
    auto stream = ExTrigger::OnClick(f.button);
    stream.Subscribe([&](const TapNode&) { ++clicks; });
    EXPECT_EQ(clicks, 0);
    ExTrigger::OnForceClick(f.button, 3);
    EXPECT_EQ(clicks, 3);
    // A count of zero adds nothing, and a button that is not interactable drops both of the next
    // two, so the total stays at 3.
    ExTrigger::OnForceClick(f.button, 0);
    f.button->SetInteractable(false);
    ExTrigger::OnForceClick(f.button, 2);
    EXPECT_EQ(clicks, 3);
    // The OnClick call and the forced calls have to share one trigger component on the node
    // instead of adding one each.
    EXPECT_EQ(f.button->GetNode()->GetComponents<Vornex::ObservableSingleTapTrigger>().size(), 1u);
}

TEST(ExTriggerClick, NullButtonsFail) {
    UiFixture f;
    // The error comes from the call itself, before anything subscribes or a task takes a step.
    EXPECT_THROW(ExTrigger::OnClick(nullptr), Vornex::ArgumentNullError);
    EXPECT_THROW(ExTrigger::OnTapDown(nullptr), Vornex::ArgumentNullError);
    EXPECT_THROW(ExTrigger::OnLongClickAsCoroutine(nullptr), Vornex::ArgumentNullError);
}

TEST(ExTriggerClick, TheTaskEndsAtTheFirstClickAndPassesTheNode) {
    UiFixture f;
    Node* got = nullptr;
    TaskHandle h = ExTrigger::OnClickAsCoroutine(f.button, [&](Node* n) { got = n; });
    f.Frames(3);
    EXPECT_TRUE(h.IsRunning());
    f.input.Tap(f.Point());
    f.Play();
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(got, f.button->GetNode());
}

TEST(ExTriggerClick, DestroyingTheTriggerEndsFirstWaitsWithANullNode) {
    UiFixture f;
    bool ended = false;
    // Starts out holding the button's node, so a null at the end proves that destruction delivered
    // an empty value rather than nothing at all.
    TapNode seen(f.button->GetNode());
    ExTrigger::OnClickFirstOrDefault(f.button).Subscribe(
        [&](const TapNode& n) { seen = n; }, [](std::exception_ptr) {}, [&] { ended = true; });
    DestroyImmediate(f.button->GetNode()->GetComponent<Vornex::ObservableSingleTapTrigger>());
    EXPECT_TRUE(ended);
    EXPECT_EQ(seen.Get(), nullptr);
}

TEST(ExTriggerClick, PressAndReleaseStreams) {
    UiFixture f;
    std::vector<std::string> log;
    ExTrigger::OnTapDown(f.button).Subscribe([&](const TapNode&) { log.push_back("down"); });
    ExTrigger::OnTapUp(f.button).Subscribe([&](const TapNode&) { log.push_back("up"); });
    Node* firstUp = nullptr;
    ExTrigger::OnTapUpAsCoroutine(f.button, [&](Node* n) { firstUp = n; });
    // The hold lasts three frames, so after two steps the finger is still down and "up" must be
    // missing from the log.
    f.input.PressAndHold(f.Point(), 3);
    f.rt.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    f.Play();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(firstUp, f.button->GetNode());
}

TEST(ExTriggerClick, PressAndHoldReportsAtThePressThenRepeats) {
    UiFixture f;
    std::vector<std::int64_t> frames;
    // With arguments 5 and 3 the first repeat comes 5 frames after the press and later ones 3
    // frames apart. A 12-frame hold gives offsets 0, 5, 8 and 11; the next, 14, would fall after
    // the release.
    ExTrigger::OnClickLongDown(f.button, 5, 3).Subscribe([&](const rx::Unit&) {
        frames.push_back(Time::FrameCount());
    });
    f.input.PressAndHold(f.Point(), 12);
    f.Play();
    ASSERT_FALSE(frames.empty());
    std::int64_t press = frames[0];
    EXPECT_EQ(frames, (std::vector<std::int64_t>{press, press + 5, press + 8, press + 11}));
    frames.clear();
    f.input.PressAndHold(f.Point(), 2);  // re-armed for the next press
    f.Play();
    EXPECT_EQ(frames.size(), 1u);
}

TEST(ExTriggerClick, PressAndHoldRepeatsOnlyOnTheTriggersOwnFrames) {
    UiFixture f;
    int events = 0;
    bool completed = false;
    ExTrigger::OnClickLongDown(f.button, 5, 3)
        .Subscribe([&](const rx::Unit&) { ++events; }, [](std::exception_ptr) {},
                   [&] { completed = true; });
    auto* trigger = f.button->GetNode()->GetComponent<Vornex::ObservableSingleLongDownTrigger>();
    // A 60-frame hold keeps the finger down through the 7 and 10 frames stepped below, so missing
    // repeats cannot be put down to a release.
    f.input.PressAndHold(f.Point(), 60);
    f.rt.StepFrames(7);  // the press and the first repeat
    EXPECT_EQ(events, 2);
    trigger->SetEnabled(false);  // switched off: no per-frame step, so no repeats
    f.rt.StepFrames(10);
    EXPECT_EQ(events, 2);
    // Switched on again first, so that it is the destruction, not the disabled state, that ends
    // the repeats and completes the stream.
    trigger->SetEnabled(true);
    DestroyImmediate(trigger);  // mid-hold, the button's node stays
    f.Play();
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(completed);
}
