/*
 * Steps an Animator by hand through small controllers and checks which state it is in, how far
 * that state has run and which callbacks fire. Play only asks for a state; the next rt.Step
 * applies it and advances it by that same step, so the expected times count the applying frame.
 * The last test needs no playback and checks that bad controller data is turned down, at loading
 * or when an animator binds it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {
constexpr float kDt = 0.125f;  // exact in binary, so frame counts are exact

std::shared_ptr<const AnimatorController> WindowController() {
    return AnimatorController::LoadFromFile(std::string(TARVIK_TEST_ASSETS) +
                                            "/window_animator.json");
}

// Writes enters and exits into one log, so their order across states and machines can be compared
// as a whole.
struct Recorder : StateMachineBehaviour {
    std::vector<std::string> log;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        log.push_back("enter " + std::to_string(s.shortNameHash));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        log.push_back("exit " + std::to_string(s.shortNameHash));
    }
    void OnStateMachineEnter(Animator&, int) override { log.push_back("machine enter"); }
    void OnStateMachineExit(Animator&, int) override { log.push_back("machine exit"); }
    // Counted apart from the log, which would otherwise grow with the number of frames.
    int updates = 0;
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
};

// The hash as Recorder writes it, so expected log lines can be built from state names.
std::string H(const char* s) {
    return std::to_string(StringToHash(s));
}
}  // namespace

TEST(Animator, NormalizedTimeCrossesOneOnTheExpectedFrameAndPlayIsSeenAfterTheUpdate) {
    tarvik_test::TestRuntime rt;
    auto* animator = Node::Create("window")->AddComponent<Animator>();
    animator->SetController(WindowController());
    rt.Step(kDt);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));

    animator->Play("common_menu_window_open_00");
    // Not applied until the animator's next update.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    rt.Step(kDt);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("common_menu_window_open_00"));
    // IsName takes the short name as well as the path that begins with the layer's name.
    EXPECT_TRUE(info.IsName("Base Layer.common_menu_window_open_00"));
    EXPECT_EQ(info.fullPathHash, StringToHash("Base Layer.common_menu_window_open_00"));
    EXPECT_EQ(info.shortNameHash, StringToHash("common_menu_window_open_00"));
    EXPECT_TRUE(info.IsTag("window"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);
    // One step of 0.125 s in a state of 0.5 s: the frame that applied Play has already moved it
    // on.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    rt.Step(kDt);
    rt.Step(kDt);
    // Third update: 0.375 s of 0.5 s, so 0.75.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    rt.Step(kDt);  // fourth update: 0.5 s
    // The open state ended this frame and moved on to idle (its "next").
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));

    animator->Play("common_menu_window_close_00", 0, 0.0f);
    rt.StepFrames(2, kDt);
    // Two steps make 0.25 s, the whole length of the close state, hence exactly 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    rt.StepFrames(2, kDt);  // no "next": stays and keeps counting
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
    // The close state is still the current one, but past its end it no longer counts as playing.
    EXPECT_FALSE(animator->IsPlaying(0));
}

TEST(Animator, SpeedPlayAtTimeRebindAndClipInfo) {
    tarvik_test::TestRuntime rt;
    auto* animator = Node::Create("a")->AddComponent<Animator>();
    animator->SetController(WindowController());
    animator->SetSpeed(2);
    animator->Play("ON", 0, 0.5f);
    rt.Step(kDt);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f);  // 0.25 s + 0.125 s x 2
    // The short name "ON" was enough for Play; the full path also names the machine around the
    // state.
    EXPECT_EQ(info.fullPathHash, StringToHash("Base Layer.Effects.ON"));
    auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clipName, "effect_on");

    // Playing the running state without a time goes on; with a time it restarts.
    animator->Play("ON");
    rt.Step(kDt);
    // The speed is still 2, so the step adds 0.25 s of 0.5 s to the 1.0 already reached. A restart
    // would have given 0.5.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);

    // Unlike Play, Rebind shows at once, without a step in between.
    animator->Rebind();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // Made only now, so the one warning counted is that of the unknown state.
    tarvik_test::LogCapture logs;
    animator->Play("missing");
    EXPECT_EQ(logs.Warnings().size(), 1u);
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(3), std::out_of_range);
}

TEST(Animator, BehavioursSeeEnterUpdateExitAndMachineChanges) {
    tarvik_test::TestRuntime rt;
    auto* animator = Node::Create("a")->AddComponent<Animator>();
    animator->SetController(WindowController());
    // The animator takes ownership of the behaviour. The returned pointer is for looking only, and
    // the cast holds because a Recorder was passed in.
    auto* onState = static_cast<Recorder*>(
        animator->AddBehaviour(0, "common_menu_window_close_00", std::make_unique<Recorder>()));
    // "Effects" names a machine, not a state, so this recorder hears of the machine itself and of
    // the states inside it.
    auto* onMachine =
        static_cast<Recorder*>(animator->AddBehaviour(0, "Effects", std::make_unique<Recorder>()));
    rt.Step(kDt);
    animator->Play("common_menu_window_close_00");
    rt.StepFrames(3, kDt);
    animator->Play("ON");
    rt.Step(kDt);
    animator->Play("idle");
    rt.Step(kDt);
    EXPECT_EQ(onState->log, (std::vector<std::string>{"enter " + H("common_menu_window_close_00"),
                                                      "exit " + H("common_menu_window_close_00")}));
    // Four steps touch the state: one enters it, two stay in it and one leaves it for ON. Three of
    // them count as updates.
    EXPECT_EQ(onState->updates, 3);
    // The calls nest: the machine is entered before its state and left after it.
    EXPECT_EQ(onMachine->log, (std::vector<std::string>{"machine enter", "enter " + H("ON"),
                                                        "exit " + H("ON"), "machine exit"}));
    EXPECT_THROW(animator->AddBehaviour(0, "Nowhere", std::make_unique<Recorder>()),
                 std::invalid_argument);
}

TEST(Animator, DisabledAnimatorDoesNotAdvanceAndZeroLengthStateCountsAsDone) {
    tarvik_test::TestRuntime rt;
    // Neither a layer name nor a default state is given: the layer is called "Base Layer" and its
    // only state is the one that runs.
    auto controller = AnimatorController::LoadFromJson(
        R"({"layers":[{"states":[{"name":"flash","length":0}]}]})");
    auto* animator = Node::Create("a")->AddComponent<Animator>();
    animator->SetController(controller);
    rt.Step(kDt);
    // Time divided by a length of 0 has no value, so such a state reads as finished.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(animator->GetLayerName(0), "Base Layer");

    // The same animator gets a new controller, and its time starts from 0 again. Four steps would
    // move an enabled one.
    animator->SetController(WindowController());
    animator->SetEnabled(false);
    rt.StepFrames(4, kDt);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST(AnimatorController, MalformedAssetsAreRejectedWithTheReason) {
    struct Case {
        const char* json;
        // Text the error message must contain. An empty one matches every message.
        const char* fragment;
    };
    const Case cases[] = {
        {"not json", "animator controller"},
        {R"({"layers":{}})", "not an array"},
        {R"({"layers":[{"states":[{"name":"a"},{"name":"a"}]}]})", "two states named 'a'"},
        {R"({"layers":[{"states":[{"name":"a","length":-1}]}]})", "negative length"},
        {R"({"layers":[{"states":[{"name":"a","next":"b"}]}]})", "unknown state 'b'"},
        {R"({"layers":[{"defaultState":"z","states":[{"name":"a"}]}]})", "default state 'z'"},
        {R"({"layers":[{"states":[{"name":"a","behaviours":["Nope"]}]}]})", ""},
    };
    // A case may fail in either of two places. An error from LoadFromJson reaches the catch, where
    // its text is compared; one from SetController is taken by EXPECT_THROW, so its text is not
    // looked at. A case that passes both fails the test.
    for (const auto& c : cases) {
        try {
            auto controller = AnimatorController::LoadFromJson(c.json, "test");
            // Unknown behaviour types fail when an animator binds the controller.
            tarvik_test::TestRuntime rt;
            auto* animator = Node::Create("a")->AddComponent<Animator>();
            EXPECT_THROW(animator->SetController(controller), std::runtime_error) << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos)
                << c.json << " -> " << e.what();
        }
    }
    EXPECT_THROW(AnimatorController::LoadFromFile("/no/such/file.json"), std::runtime_error);
}
