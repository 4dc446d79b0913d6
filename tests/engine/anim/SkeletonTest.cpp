/*
 * Drives skeleton data, skeletons, animation states and their components through small scenes and
 * compares the results with hand-worked numbers. In the component tests the skeleton data goes to
 * a component, whose animation state plays tracks as the test runtime steps frames; callbacks fire
 * inside those steps and are compared by frame number. Tests that build a Skeleton or an
 * AnimationState directly have no runtime, so they must call UpdateWorldTransform or Update
 * themselves before reading results. Animation changes made between steps show up in the next
 * step, which is why the expected frames are counted from there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {
// An eighth of a second is exact in binary floating point, so sums of frames land precisely on
// times such as 0.5 and 0.75. With a step like 0.1, rounding could move an event to the
// neighbouring frame and break the expected logs.
constexpr float kDt = 0.125f;

std::shared_ptr<const SkeletonData> Soldier() {
    return SkeletonData::LoadFromFile(std::string(TARVIK_TEST_ASSETS) + "/soldier_skeleton.json");
}

// Records callbacks with the frame they fired on.
struct CallLog {
    // Read when a callback fires, not when it is hooked, so the runtime must outlive the logging.
    tarvik_test::TestRuntime* rt;
    std::vector<std::string> lines;
    // The handlers capture this log's address, so hook a log only once it stands in its final
    // place, and don't let the state fire after the log is gone. Handlers added later run after
    // these, so a line is logged before a test's own handler reacts to the same callback.
    void Hook(AnimationState& state) {
        state.Start.Add([this](TrackEntry& e) { Add("start " + e.Animation().name); });
        state.End.Add([this](TrackEntry& e) { Add("end " + e.Animation().name); });
        state.Complete.Add([this](TrackEntry& e) { Add("complete " + e.Animation().name); });
        state.Event.Add([this](TrackEntry&, const EventData& ev) {
            Add(ev.name + std::to_string(ev.intValue));
        });
    }
    void Add(std::string s) { lines.push_back(std::to_string(rt->Frame()) + " " + s); }
};
}  // namespace

// SetAnimation itself logs nothing: the start comes with the first step, hence frame 1. After that
// a frame adds 0.125 s times the time scale. At 0.5 that is 0.0625 s, so the hit at 0.5 s falls on
// frame 8, the one at 0.75 s on frame 12 and the end at 1 s on frame 16.
TEST(SkeletonAnimation, EventsAndCompleteFireAtTheirTimesUnderTimeScales) {
    struct Case {
        float timeScale;
        std::vector<std::string> expected;
    };
    // attack lasts 1 s with hits at 0.5 and 0.75; frames are 0.125 s.
    const Case cases[] = {
        {1.0f, {"1 start attack", "4 hit1", "6 hit2", "8 complete attack"}},
        {2.0f, {"1 start attack", "2 hit1", "3 hit2", "4 complete attack"}},
        {0.5f, {"1 start attack", "8 hit1", "12 hit2", "16 complete attack"}},
    };
    for (const auto& c : cases) {
        // A new runtime per case starts the frame count afresh, so the expected frame numbers hold
        // for each time scale.
        tarvik_test::TestRuntime rt;
        auto* skel = Node::Create("soldier")->AddComponent<SkeletonAnimation>();
        skel->SetSkeletonDataAsset(Soldier());
        skel->timeScale = c.timeScale;
        CallLog calls{&rt, {}};
        calls.Hook(*skel->State());
        skel->State()->SetAnimation(0, "attack", false);
        // The slowest case ends on frame 16; the remaining frames would reveal a callback that
        // fired twice.
        rt.StepFrames(20, kDt);
        EXPECT_EQ(calls.lines, c.expected) << "time scale " << c.timeScale;
    }
}

TEST(SkeletonAnimation, LoopingQueuedAndReplacedEntries) {
    tarvik_test::TestRuntime rt;
    auto* skel = Node::Create("soldier")->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonDataAsset(Soldier());
    CallLog calls{&rt, {}};
    AnimationState& state = *skel->State();
    calls.Hook(state);
    state.SetAnimation(0, "move", true);  // 0.5 s loops
    rt.StepFrames(8, kDt);
    // Called after frame 8, so the swap shows in frame 9: move ends, attack starts and already
    // advances by that frame's time. Its hits at 0.5 and 0.75 s therefore come 4 and 6 steps after
    // frame 8, on frames 12 and 14, and it completes on frame 16.
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "wait", true);  // after attack completes
    rt.StepFrames(9, kDt);
    EXPECT_EQ(calls.lines,
              (std::vector<std::string>{"1 start move", "4 complete move", "8 complete move",
                                        "9 end move", "9 start attack", "12 hit1", "14 hit2",
                                        "16 complete attack", "16 end attack", "16 start wait"}));
    EXPECT_EQ(state.GetCurrent(0)->Animation().name, "wait");
    // Attack used up frame 16 exactly, so wait began there with nothing left over and has had only
    // frame 17.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), 0.125f);

    // A complete handler that replaces the animation, as the soldier does after an attack.
    calls.lines.clear();
    // Replacing the track from inside the callback takes effect in the same update. Attack is set
    // after frame 17 and completes on frame 25, and wait starts on frame 25 too, not one frame
    // later.
    int id = state.Complete.Add([&](TrackEntry& e) {
        if (e.Animation().name == "attack") state.SetAnimation(0, "wait", true);
    });
    state.SetAnimation(0, "attack", false);
    rt.StepFrames(9, kDt);
    // The handler captures locals of this test and would answer later attacks as well, so it is
    // taken off by the id that Add returned.
    state.Complete.Remove(id);
    EXPECT_EQ(state.GetCurrent(0)->Animation().name, "wait");
    EXPECT_EQ(calls.lines.back(), "25 start wait");

    // Clearing a track reports its end in the next step: cleared after frame 26, logged on frame
    // 27.
    state.ClearTrack(0);
    rt.Step(kDt);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(calls.lines.back(), "27 end wait");
    // An unknown animation name and a track index out of range are told apart by exception type.
    EXPECT_THROW(state.SetAnimation(0, "fly", true), std::invalid_argument);
    EXPECT_THROW(state.SetAnimation(-1, "wait", true), std::out_of_range);
}

// The pass keeps one entry per registered component; freeing one drops its entry, and the
// rest still advance after the list closes up, whichever ones go and in what order.
TEST(SkeletonAnimation, FreedComponentsLeaveThePassAndTheRestPlayOn) {
    tarvik_test::TestRuntime rt;
    std::vector<Node*> nodes;
    std::vector<SkeletonAnimation*> skels;
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(Node::Create("soldier"));
        skels.push_back(nodes.back()->AddComponent<SkeletonAnimation>());
        skels.back()->SetSkeletonDataAsset(Soldier());
        skels.back()->State()->SetAnimation(0, "move", true);
    }
    // The vector still holds pointers to components that have been freed, so ask only for indices
    // whose node is alive. Track time runs on through loops: 5 frames give 0.625 s although move
    // lasts 0.5 s.
    auto trackTime = [&](int i) { return skels[i]->State()->GetCurrent(0)->TrackTime(); };
    rt.Step(kDt);
    Destroy(nodes[1]);
    rt.Step(kDt);  // freed at this frame's end
    rt.Step(kDt);
    EXPECT_FLOAT_EQ(trackTime(0), 3 * kDt);
    EXPECT_FLOAT_EQ(trackTime(4), 3 * kDt);
    Destroy(nodes[2]);  // its place moved when the list closed up
    rt.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(trackTime(3), 5 * kDt);
    EXPECT_FLOAT_EQ(trackTime(4), 5 * kDt);
    // Two go in the same frame, the later one first, leaving only component 3. The first of the
    // two steps still includes the frame in which they are freed; the second runs on the shortened
    // list.
    Destroy(nodes[4]);
    Destroy(nodes[0]);
    rt.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(trackTime(3), 7 * kDt);
}

TEST(Skeleton, BonesSlotsAndWorldPositions) {
    tarvik_test::TestRuntime rt;
    Node* node = Node::Create("soldier");
    node->SetLocalPosition({100, 0, 0});
    auto* skel = node->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonDataAsset(Soldier());
    // No frame has been stepped yet, so the world values read below show that giving the component
    // its data is enough to build and place the skeleton.
    Skeleton& s = *skel->GetSkeleton();
    Bone* attack = s.FindBone("null_attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Parent()->Name(), "body");
    EXPECT_FLOAT_EQ(attack->X(), 60);
    EXPECT_FLOAT_EQ(attack->WorldX(), 130);  // 10 + 60 x 2
    EXPECT_FLOAT_EQ(attack->WorldY(), 20);
    EXPECT_FLOAT_EQ(attack->WorldScaleX(), 2);
    // WorldX is measured in the skeleton's own space and leaves the node out. Only this conversion
    // adds the node's place: 100 + 130 = 230.
    EXPECT_FLOAT_EQ(skel->BoneWorldPosition(*attack).x, 230);
    EXPECT_EQ(s.FindBone("nothing"), nullptr);

    Slot* shadow = s.FindSlot("shadow_01");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->color.a, 0.5f);
    ASSERT_NE(shadow->GetAttachment(), nullptr);
    EXPECT_EQ(shadow->GetAttachment()->name, "shadow");
    EXPECT_EQ(s.FindSlot("damage_01")->GetAttachment(), nullptr);
    // The result tells whether the slot exists: damage_01 takes the picture, while the unknown
    // damage_09 is refused without an exception.
    EXPECT_TRUE(s.SetAttachment("damage_01", "mark"));
    EXPECT_FALSE(s.SetAttachment("damage_09", "mark"));
    s.color = {1, 0.5f, 0.5f, 1};
    attack->SetX(0);
    // Setting a local value doesn't promise new world values until this pass has run. With a local
    // x of 0 the bone falls on its parent's origin, 10 + 0 x 2 = 10.
    s.UpdateWorldTransform();
    EXPECT_FLOAT_EQ(attack->WorldX(), 10);
}

TEST(Skeleton, AWorldPositionSetOnABoneSurvivesTheNextWorldUpdate) {
    auto data = Soldier();
    Skeleton s(data);
    s.x = 5;
    s.scaleY = 0.5f;
    s.UpdateWorldTransform();
    // Under a parent scaled by 2 and placed at (10, 20), and as a root bone.
    Bone* attack = s.FindBone("null_attack");
    attack->SetWorldPosition({35, 30});
    // The body lies at (5 + 10, 20 x 0.5) with world scales (2, 1).
    EXPECT_FLOAT_EQ(attack->X(), 10);  // (35 - 15) / 2
    EXPECT_FLOAT_EQ(attack->Y(), 20);  // (30 - 10) / 1
    Bone* shadow = s.FindBone("null_shadow");
    // Passing the bone's own WorldX back in moves it in y only. That value comes from the update
    // above, so the update has to run first.
    shadow->SetWorldPosition({shadow->WorldX(), -8});
    // Recomputes world positions from the local ones, so the checks below pass only if
    // SetWorldPosition stored locals that lead back to the requested place.
    s.UpdateWorldTransform();
    EXPECT_FLOAT_EQ(attack->WorldX(), 35);
    EXPECT_FLOAT_EQ(attack->WorldY(), 30);
    EXPECT_FLOAT_EQ(shadow->WorldY(), -8);
    EXPECT_FLOAT_EQ(shadow->WorldX(), 5);
    EXPECT_FLOAT_EQ(shadow->Y(), -16);  // the skeleton's y scale of 0.5
}

// The first track is held in place and later ones elsewhere: both kinds play, hand over and
// clear alike.
TEST(AnimationState, TracksBeyondTheFirstPlayAndClearLikeTheFirst) {
    auto data = SkeletonData::LoadFromJson(
        R"({"bones":[{"name":"root"}],
            "animations":[{"name":"walk","duration":0.5,"events":[{"name":"step","time":0.25}]},
                          {"name":"wave","duration":0.5,"events":[{"name":"hi","time":0.25}]}]})");
    AnimationState state(data);
    std::vector<std::string> log;
    state.Event.Add([&log](TrackEntry& e, const EventData& ev) {
        log.push_back(std::to_string(e.TrackIndex()) + " " + ev.name);
    });
    state.End.Add(
        [&log](TrackEntry& e) { log.push_back(std::to_string(e.TrackIndex()) + " end"); });
    // The returned handles are kept on purpose: wave to recognise the current entry of track 3,
    // walk to read its time after its track is cleared.
    auto walk = state.SetAnimation(0, "walk", true);
    auto wave = state.SetAnimation(3, "wave", false);
    state.AddAnimation(3, "walk", false);
    // Using index 3 makes the count 4; the tracks skipped on the way exist but are empty, so
    // GetCurrent gives null for them.
    EXPECT_EQ(state.TrackCount(), 4);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_EQ(state.GetCurrent(3), wave);
    // Both events lie at 0.25 s, so one update passes both, and they are reported in track order.
    state.Update(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"0 step", "3 hi"}));
    state.Update(0.3f);  // track 3 hands over to its queued walk
    EXPECT_NE(state.GetCurrent(3), wave);
    EXPECT_EQ(state.GetCurrent(3)->Animation().name, "walk");
    // Time left over carries into the queued entry: wave reaches 0.6 s but ends at 0.5 s, so walk
    // begins with 0.1 s.
    EXPECT_FLOAT_EQ(state.GetCurrent(3)->TrackTime(), 0.1f);
    log.clear();
    state.ClearTrack(0);
    // Track 3's walk goes from 0.1 to 0.3 s and passes its step at 0.25 s. The cleared entry only
    // gets its end and no more time, so it stays at 0.6 s.
    state.Update(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"0 end", "3 step"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(walk->TrackTime(), 0.6f);  // a held entry outlives its track
    log.clear();
    // Track 0 is already empty and must not report a second end, so only track 3 appears in the
    // log.
    state.ClearTracks();
    state.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"3 end"}));
    EXPECT_THROW(state.SetAnimation(64, "walk", true), std::out_of_range);
    EXPECT_THROW(state.SetAnimation(-1, "walk", true), std::out_of_range);
}

// The world pass skips bones whose inputs did not change: after any change, every bone must
// match a skeleton built afresh from the same inputs.
TEST(Skeleton, AWorldUpdateAfterAChangeMatchesAFreshSkeleton) {
    auto data = SkeletonData::LoadFromJson(
        R"({"bones":[{"name":"root","x":3},{"name":"arm","parent":"root","x":10,"rotation":30},
                     {"name":"hand","parent":"arm","x":5,"scaleX":2},{"name":"other","x":-4}]})");
    // Copies the skeleton's placement and the bones' local values into a new skeleton that has to
    // compute everything, then compares world values. Indices match because both come from the
    // same data. The comparison is exact, not approximate: a skipped bone must hold the very
    // result a full computation gives.
    auto expectSameAsFresh = [&](Skeleton& s, const char* what) {
        Skeleton fresh(data);
        fresh.x = s.x, fresh.y = s.y, fresh.scaleX = s.scaleX, fresh.scaleY = s.scaleY;
        for (std::size_t i = 0; i < s.Bones().size(); ++i) {
            const Bone& b = s.Bones()[i];
            Bone& f = fresh.Bones()[i];
            f.SetX(b.X()), f.SetY(b.Y()), f.SetRotation(b.Rotation());
            f.SetScaleX(b.ScaleX()), f.SetScaleY(b.ScaleY());
        }
        fresh.UpdateWorldTransform();
        for (std::size_t i = 0; i < s.Bones().size(); ++i) {
            const Bone& b = s.Bones()[i];
            const Bone& f = fresh.Bones()[i];
            EXPECT_EQ(b.WorldX(), f.WorldX()) << what << ": " << b.Name();
            EXPECT_EQ(b.WorldY(), f.WorldY()) << what << ": " << b.Name();
            EXPECT_EQ(b.WorldScaleX(), f.WorldScaleX()) << what << ": " << b.Name();
            // A transformed point also brings in rotation and y scale, which the position and x
            // scale above would not reveal for a bone without children.
            EXPECT_EQ(b.LocalToWorld({1, 1}).y, f.LocalToWorld({1, 1}).y)
                << what << ": " << b.Name();
        }
    };
    struct Case {
        const char* what;
        std::function<void(Skeleton&)> change;
    };
    const Case cases[] = {
        {"nothing", [](Skeleton&) {}},
        {"a root's rotation", [](Skeleton& s) { s.FindBone("root")->SetRotation(90); }},
        {"a middle bone's scale", [](Skeleton& s) { s.FindBone("arm")->SetScaleY(3); }},
        {"a leaf's position", [](Skeleton& s) { s.FindBone("hand")->SetY(7); }},
        {"the skeleton's place", [](Skeleton& s) { s.x = 50, s.scaleX = -1; }},
        {"a world position on a parent",
         [](Skeleton& s) {
             s.FindBone("arm")->SetWorldPosition({20, 20});
         }},
        {"the setup pose", [](Skeleton& s) { s.SetToSetupPose(); }},
    };
    // One skeleton runs through the cases in turn, so changes pile up and each update starts from
    // the results of the one before. A new skeleton per case would have no earlier results to
    // skip.
    Skeleton s(data);
    for (const auto& c : cases) {
        c.change(s);
        s.UpdateWorldTransform();
        expectSameAsFresh(s, c.what);
        s.UpdateWorldTransform();  // and a second pass with nothing changed keeps it
        expectSameAsFresh(s, c.what);
    }
}

// A callback that rebuilds its own component's skeleton, as a player assigning new data does:
// the callbacks already due in that update still fire, and the rebuilt state takes over after.
TEST(SkeletonComponents, ARebuildFromTheStatesOwnCallbackWaitsForItsCallbacks) {
    tarvik_test::TestRuntime rt;
    // A generic lambda, because the two component kinds are only used through members of the same
    // name.
    auto check = [&](auto* skel, const char* kind) {
        skel->SetSkeletonDataAsset(Soldier());
        skel->Initialize(false);  // a graphic builds only when asked
        skel->timeScale = 8;      // the whole 1 s attack in one frame
        // Good only until the rebuild inside the step; afterwards the test asks the component for
        // its state again.
        AnimationState* old = skel->State();
        CallLog calls{&rt, {}};
        calls.Hook(*old);
        // Rebuilds at the first hit only, while the second hit and the completion are still due in
        // the same update. The log was hooked earlier, so hit1 is written before the rebuild
        // begins.
        old->Event.Add([&](TrackEntry&, const EventData& ev) {
            if (ev.name == "hit" && ev.intValue == 1) skel->Initialize(true);
        });
        old->SetAnimation(0, "attack", false);
        rt.Step(kDt);
        const std::string f = std::to_string(rt.Frame());
        EXPECT_EQ(calls.lines,
                  (std::vector<std::string>{f + " start wait", f + " end wait", f + " start attack",
                                            f + " hit1", f + " hit2", f + " complete attack"}))
            << kind;
        ASSERT_NE(skel->State()->GetCurrent(0), nullptr) << kind;
        EXPECT_EQ(skel->State()->GetCurrent(0)->Animation().name, "wait") << kind;
        // The new state gets no share of the frame that created it, so its wait stands at 0 and
        // its start is still due. A handler carried over would log that start in the steps below.
        EXPECT_EQ(skel->State()->GetCurrent(0)->TrackTime(), 0) << kind;
        // The rebuilt state carries none of the old one's handlers.
        calls.lines.clear();
        rt.StepFrames(3, kDt);
        EXPECT_TRUE(calls.lines.empty()) << kind;
    };
    auto* animation = Node::Create("soldier")->AddComponent<SkeletonAnimation>();
    // Set before check builds the skeleton, since building is what starts this animation. The
    // graphic keeps the same setting under another name.
    animation->animationName = "wait";
    check(animation, "animation");
    auto* graphic = Node::Create("ui")->AddComponent<SkeletonGraphic>();
    graphic->startingAnimation = "wait";
    check(graphic, "graphic");
}

// The pass steps a component only while it is active and enabled: switched off by its own
// flag or its node's, and gone once destroyed, for each kind that keeps its own state.
TEST(SkeletonComponents, TheyAdvanceOnlyWhileActiveAndEnabled) {
    tarvik_test::TestRuntime rt;
    auto check = [&](auto* skel, const char* kind) {
        skel->SetSkeletonDataAsset(Soldier());
        skel->Initialize(false);
        skel->State()->SetAnimation(0, "move", true);
        TrackEntry& entry = *skel->State()->GetCurrent(0);
        Node* node = skel->GetNode();
        // Seven frames are stepped before the destruction, but only three count: one at first, one
        // after enabling again and one after the node is active again. The frames spent switched
        // off are not caught up later.
        rt.Step(kDt);
        skel->SetEnabled(false);
        rt.StepFrames(2, kDt);
        EXPECT_FLOAT_EQ(entry.TrackTime(), kDt) << kind << " disabled";
        skel->SetEnabled(true);
        rt.Step(kDt);
        node->SetActive(false);
        rt.StepFrames(2, kDt);
        EXPECT_FLOAT_EQ(entry.TrackTime(), 2 * kDt) << kind << " on an inactive node";
        node->SetActive(true);
        rt.Step(kDt);
        EXPECT_FLOAT_EQ(entry.TrackTime(), 3 * kDt) << kind << " switched on again";
        // This handle keeps the entry readable after its component and state are gone.
        auto kept = skel->State()->GetCurrent(0);
        Destroy(skel);
        rt.Step(kDt);  // destroyed at the end of this frame
        // Taken after the frame of destruction, because the component may still advance in that
        // frame; only the frames after it must add nothing.
        const float atDestroy = kept->TrackTime();
        rt.StepFrames(2, kDt);
        EXPECT_FLOAT_EQ(kept->TrackTime(), atDestroy) << kind << " destroyed";
    };
    check(Node::Create("soldier")->AddComponent<SkeletonAnimation>(), "animation");
    check(Node::Create("ui")->AddComponent<SkeletonGraphic>(), "graphic");
}

// A state makes its entries anew in the place of ended ones nobody holds: an entry made so
// starts as if new, and one still held is never taken.
TEST(AnimationState, AnEntryMadeAgainCarriesNothingOfAnEndedOne) {
    tarvik_test::TestRuntime rt;
    auto* skel = Node::Create("soldier")->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonDataAsset(Soldier());
    AnimationState& state = *skel->State();
    int oldCompletes = 0;
    for (int round = 0; round < 3; ++round) {
        auto attack = state.SetAnimation(0, "attack", false);
        attack->Complete.Add([&](TrackEntry&) { ++oldCompletes; });
        // Four times 0.125 s is 0.5 s a frame, so the 1 s attack is done after two.
        attack->SetTimeScale(4);  // completes in two frames
        rt.StepFrames(2, kDt);
        // Letting go of the handle is what allows the state to use this entry again once the next
        // step has ended it.
        attack.reset();
        state.SetAnimation(0, "move", true);
        rt.Step(kDt);
    }
    // One completion per round. If a reused entry kept its old handlers, they would add up to 1, 2
    // and then 3 calls, 6 in all.
    EXPECT_EQ(oldCompletes, 3);
    auto fresh = state.SetAnimation(0, "attack", false);
    EXPECT_FLOAT_EQ(fresh->TimeScale(), 1);
    EXPECT_FLOAT_EQ(fresh->TrackTime(), 0);
    EXPECT_FALSE(fresh->IsComplete());
    EXPECT_FALSE(fresh->Loop());
    rt.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(fresh->TrackTime(), 2 * kDt);  // its own time scale, not the ended one's
    // Two frames and six more make 8 x 0.125 = 1 s, the full attack at normal speed.
    rt.StepFrames(6, kDt);
    EXPECT_TRUE(fresh->IsComplete());
    EXPECT_EQ(oldCompletes, 3);  // the ended entries' handlers are gone with them

    auto held = state.SetAnimation(0, "wait", true);
    rt.Step(kDt);
    state.SetAnimation(0, "move", true);
    rt.Step(kDt);
    // The handle to next is dropped on each pass, so those entries may be reused freely, while
    // held must keep its animation and its time.
    for (int i = 0; i < 3; ++i) {
        auto next = state.SetAnimation(0, i % 2 ? "move" : "attack", false);
        EXPECT_NE(next, held);
        rt.Step(kDt);
    }
    EXPECT_EQ(held->Animation().name, "wait");
    EXPECT_FLOAT_EQ(held->TrackTime(), kDt);
}

TEST(SkeletonComponents, GraphicAndAnimatorDrivenKinds) {
    tarvik_test::TestRuntime rt;
    Node* node = Node::Create("ui");
    auto* graphic = node->AddComponent<SkeletonGraphic>();
    EXPECT_FALSE(graphic->IsValid());
    graphic->startingAnimation = "wait";
    graphic->SetSkeletonDataAsset(Soldier());
    graphic->Initialize(true);
    EXPECT_EQ(graphic->State()->GetCurrent(0)->Animation().name, "wait");
    graphic->timeScale = 2;
    rt.StepFrames(2, kDt);
    // Two frames at double speed: 2 x 0.125 x 2 = 0.5 s.
    EXPECT_FLOAT_EQ(graphic->State()->GetCurrent(0)->TrackTime(), 0.5f);

    Node* driven = Node::Create("driven");
    auto* animator = driven->AddComponent<Animator>();
    animator->SetController(AnimatorController::LoadFromJson(
        R"({"layers":[{"states":[{"name":"wait","length":1,"loop":true},{"name":"move","length":0.5}]}]})"));
    // Nothing here connects the two components: this one follows the Animator on its own node,
    // playing the animation named like the Animator's current state. The state names in the
    // controller must therefore match animations in the skeleton data.
    auto* skel = driven->AddComponent<SkeletonAnimator>();
    skel->SetSkeletonDataAsset(Soldier());
    rt.Step(kDt);
    EXPECT_EQ(skel->CurrentClip(), "wait");
    animator->Play("move");
    // Two frames are 0.25 s, well inside move's length of 0.5 s, so the state is still playing
    // when it is checked.
    rt.StepFrames(2, kDt);
    EXPECT_EQ(skel->CurrentClip(), "move");
}

TEST(SkeletonData, MalformedAssetsAreRejectedWithTheReason) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Each text carries one mistake, and the fragment names the reason, so a case can't pass by
    // being rejected on other grounds.
    const Case cases[] = {
        {"[1,2", "skeleton data"},
        {R"({"bones":[{"name":"a","parent":"b"}]})", "unknown parent 'b'"},
        {R"({"bones":[{"name":"a"},{"name":"a"}]})", "repeated"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"x"}]})", "unknown bone 'x'"},
        {R"({"bones":[],"animations":[{"name":"a","duration":-1}]})", "negative duration"},
        {R"({"bones":[],"animations":[{"name":"a","duration":1,"events":[{"name":"e","time":2}]}]})",
         "outside its duration"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","color":[1]}]})", "4 numbers"},
    };
    for (const auto& c : cases) {
        try {
            SkeletonData::LoadFromJson(c.json, "t");
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception that is not a runtime_error is not caught here and fails the test.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}
