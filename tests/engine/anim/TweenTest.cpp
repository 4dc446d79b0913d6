/*
 * Checks easing functions, animation curves, tweens and sequences against values worked out
 * beforehand. The easing and curve tests call the evaluation directly, while the tween tests
 * create a TestRuntime first, start tweens through Tweens and advance time by stepping frames.
 * Plain numbers are tweened through getter and setter callbacks, so a test sees the progress in
 * its own locals. Tests that alter the static time scale set it back to 1 at their end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {
// One eighth of a second is exact in binary, so frame times add up without rounding: two steps are
// 0.25 s and eight are 1 s. Tests can therefore expect a tween to end on a definite frame.
constexpr float kDt = 0.125f;

// A float that a tween reads and writes through callbacks. Both lambdas hold this, so a Value must
// stay at one address and outlive any tween that still calls them.
struct Value {
    float v = 0;
    std::function<float()> Get() {
        return [this] { return v; };
    }
    std::function<void(float)> Set() {
        return [this](float x) { v = x; };
    }
};
}  // namespace

TEST(Ease, EndpointsAndKnownSamples) {
    // The cast walks the enum by index, so an ease added below kEaseCount is covered at once.
    // Parsing has to accept the name as well as the decimal index.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseEvaluate(e, 0), 0.0f, 1e-5) << EaseName(e);
        EXPECT_NEAR(EaseEvaluate(e, 1), 1.0f, 1e-5) << EaseName(e);
        EXPECT_EQ(ParseEase(EaseName(e)), e);
        EXPECT_EQ(ParseEase(std::to_string(i)), e);
    }
    struct Sample {
        Ease ease;
        float t, expected;
    };
    // Unset is expected to match OutQuad at the midpoint. InExpo is 2^(10(t-1)), so t = 0.5 gives
    // 2^-5 = 1/32; the same formula leaves about 0.001 at t = 0, too much for the endpoint check
    // above.
    const Sample samples[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::Flash, 0.1f, 0.0f},
        {Ease::Flash, 0.2f, 1.0f},
    };
    for (const auto& s : samples)
        EXPECT_NEAR(EaseEvaluate(s.ease, s.t), s.expected, 1e-5) << EaseName(s.ease) << " " << s.t;
    EXPECT_LT(EaseEvaluate(Ease::InBack, 0.2f), 0.0f);  // back overshoots below the start
    EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.8f), 1.0f);
    // Names are matched by case. Index 36 has to lie past the last ease, since the loop above
    // demands that every index below kEaseCount parses.
    EXPECT_FALSE(ParseEase("linear").has_value());
    EXPECT_FALSE(ParseEase("36").has_value());
}

// Reference values from Penner's equations in their original (t, b, c, d) form.
TEST(Ease, EveryPennerCurveMatchesItsEquation) {
    struct Row {
        Ease ease;
        float at[3];  // at t = 0.3, 0.55, 0.8
    };
    // 0.55 falls just past the middle, so the in-out curves are sampled on both halves. InOutQuad,
    // for instance, gives 2 * 0.3^2 = 0.18 at 0.3 and 1 - 2 * 0.2^2 = 0.92 at 0.8.
    const Row rows[] = {
        {Ease::InSine, {0.1089935f, 0.3505520f, 0.6909830f}},
        {Ease::OutSine, {0.4539905f, 0.7604060f, 0.9510565f}},
        {Ease::InOutSine, {0.2061074f, 0.5782172f, 0.9045085f}},
        {Ease::InQuad, {0.0900000f, 0.3025000f, 0.6400000f}},
        {Ease::OutQuad, {0.5100000f, 0.7975000f, 0.9600000f}},
        {Ease::InOutQuad, {0.1800000f, 0.5950000f, 0.9200000f}},
        {Ease::InCubic, {0.0270000f, 0.1663750f, 0.5120000f}},
        {Ease::OutCubic, {0.6570000f, 0.9088750f, 0.9920000f}},
        {Ease::InOutCubic, {0.1080000f, 0.6355000f, 0.9680000f}},
        {Ease::InQuart, {0.0081000f, 0.0915063f, 0.4096000f}},
        {Ease::OutQuart, {0.7599000f, 0.9589937f, 0.9984000f}},
        {Ease::InOutQuart, {0.0648000f, 0.6719500f, 0.9872000f}},
        {Ease::InQuint, {0.0024300f, 0.0503284f, 0.3276800f}},
        {Ease::OutQuint, {0.8319300f, 0.9815472f, 0.9996800f}},
        {Ease::InOutQuint, {0.0388800f, 0.7047550f, 0.9948800f}},
        {Ease::InExpo, {0.0078125f, 0.0441942f, 0.2500000f}},
        {Ease::OutExpo, {0.8750000f, 0.9779029f, 0.9960938f}},
        {Ease::InOutExpo, {0.0312500f, 0.7500000f, 0.9921875f}},
        {Ease::InCirc, {0.0460608f, 0.1648353f, 0.4000000f}},
        {Ease::OutCirc, {0.7141428f, 0.8930286f, 0.9797959f}},
        {Ease::InOutCirc, {0.1000000f, 0.7179449f, 0.9582576f}},
        {Ease::InElastic, {-0.0039062f, -0.0441942f, -0.1250000f}},
        {Ease::OutElastic, {0.8750000f, 0.9889515f, 1.0019531f}},
        {Ease::InOutElastic, {0.0239389f, 0.9565880f, 1.0039062f}},
        {Ease::InBack, {-0.0801995f, -0.0652526f, 0.2941978f}},
        {Ease::OutBack, {0.9071323f, 1.0983885f, 1.0464506f}},
        {Ease::InOutBack, {-0.0788335f, 0.7405938f, 1.0925557f}},
        {Ease::InBounce, {0.0693750f, 0.1810938f, 0.6975000f}},
        {Ease::OutBounce, {0.6806250f, 0.7501562f, 0.9400000f}},
        {Ease::InOutBounce, {0.0450000f, 0.5378125f, 0.8862500f}},
    };
    // Has to keep the column order of Row::at, because one index selects both.
    const float times[] = {0.3f, 0.55f, 0.8f};
    for (const auto& r : rows)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(EaseEvaluate(r.ease, times[i]), r.at[i], 2e-5)
                << EaseName(r.ease) << " at " << times[i];
    // An amplitude above 1 shifts the out-elastic wave as in the equation.
    EaseParams strong;
    // With default parameters the table expects 0.9889515 at 0.55, so the lower result proves that
    // the amplitude is used.
    strong.amplitude = 2;
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.55f, strong), 0.9558058f, 2e-5);
}

TEST(AnimationCurve, HermiteSegmentsAndClamping) {
    // The line rises by 2 per unit, so time 1 gives 2. Times outside the keys return the nearest
    // key's value; extrapolating would give -2 at -1 and 6 at 3.
    auto linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    auto smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Flat tangents at both ends give 3t^2 - 2t^3, which is 0.1875 - 0.03125 = 0.15625 at a
    // quarter.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST(Tween, SampledValuesForSeveralEasesWithDelay) {
    tarvik_test::TestRuntime rt;
    struct Case {
        Ease ease;
        float at2, at4;  // values after 2 and 4 frames past the delay
    };
    const Case cases[] = {{Ease::Linear, 2.5f, 5.0f},
                          {Ease::InQuad, 0.625f, 2.5f},
                          {Ease::OutQuad, 4.375f, 7.5f},
                          {Ease::InOutQuad, 1.25f, 5.0f}};
    // Sized once before the tweens start: growing the vector later could move the elements and
    // leave the callbacks with dangling pointers.
    std::vector<Value> values(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Tweens::To(values[i].Get(), values[i].Set(), 10.0f, 1.0f)
            ->SetDelay(0.25f)
            .SetEase(cases[i].ease);
    rt.StepFrames(2, kDt);  // the delay
    for (auto& v : values) EXPECT_EQ(v.v, 0.0f);
    // Two frames past the delay are a quarter of the 1 s duration. OutQuad gives 1 - 0.75^2 =
    // 0.4375 there, and times the target of 10 that is 4.375.
    rt.StepFrames(2, kDt);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(values[i].v, cases[i].at2, 1e-4) << EaseName(cases[i].ease);
    rt.StepFrames(2, kDt);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(values[i].v, cases[i].at4, 1e-4) << EaseName(cases[i].ease);
    // Ten frames in total cover the 0.25 s delay and the 1 s duration, so the values must sit on
    // the target and the manager must count no tween as active.
    rt.StepFrames(4, kDt);
    for (auto& v : values) EXPECT_FLOAT_EQ(v.v, 10.0f);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0u);
}

TEST(Tween, StartValueIsReadAfterTheDelayAndCallbacksRunOnce) {
    tarvik_test::TestRuntime rt;
    Value x;
    int starts = 0, completes = 0;
    auto t = Tweens::To(x.Get(), x.Set(), 4.0f, 0.5f);
    t->SetDelay(0.25f).SetRelative().SetEase(Ease::Linear);
    t->OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    rt.Step(kDt);
    x.v = 10;  // changed during the delay: the tween starts from here
    // This step uses up the 0.25 s delay: OnStart runs and the start value 10 is read, with no
    // progress yet. SetRelative adds 4 to that start, giving 14 at the end; a start read at
    // creation would give 4.
    rt.Step(kDt);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(x.v, 10.0f);
    rt.StepFrames(4, kDt);
    EXPECT_FLOAT_EQ(x.v, 14.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST(Tween, KillWithAndWithoutCompleting) {
    tarvik_test::TestRuntime rt;
    Value a, b;
    int completeA = 0, completeB = 0, killA = 0;
    auto ta = Tweens::To(a.Get(), a.Set(), 8.0f, 1.0f);
    ta->SetEase(Ease::Linear).OnComplete([&] { ++completeA; }).OnKill([&] { ++killA; });
    auto tb = Tweens::To(b.Get(), b.Set(), 8.0f, 1.0f);
    tb->SetEase(Ease::Linear).OnComplete([&] { ++completeB; });
    rt.StepFrames(2, kDt);
    // Both values stand at 8 * 0.25 = 2 here. A plain Kill leaves the value there and runs OnKill
    // but not OnComplete, while Kill(true) jumps to the end value and runs OnComplete.
    ta->Kill();
    tb->Kill(true);
    EXPECT_FLOAT_EQ(a.v, 2.0f);
    EXPECT_FLOAT_EQ(b.v, 8.0f);
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(killA, 1);
    EXPECT_EQ(completeB, 1);
    rt.StepFrames(8, kDt);
    EXPECT_FLOAT_EQ(a.v, 2.0f);
    EXPECT_EQ(completeB, 1);
    // Killing a tween that is already dead must not run OnKill again.
    ta->Kill();
    EXPECT_EQ(killA, 1);
}

TEST(Tween, ScaledOrUnscaledTimeAndLoops) {
    tarvik_test::TestRuntime rt;
    // At a scale of 0 tweens on scaled time stand still. SetUpdate(true) moves a tween to unscaled
    // time, so it advances regardless.
    Time::SetTimeScale(0);
    Value scaled, unscaled, yoyo;
    Tweens::To(scaled.Get(), scaled.Set(), 1.0f, 0.5f)->SetEase(Ease::Linear);
    Tweens::To(unscaled.Get(), unscaled.Set(), 1.0f, 0.5f)->SetEase(Ease::Linear).SetUpdate(true);
    int steps = 0;
    Tweens::To(yoyo.Get(), yoyo.Set(), 1.0f, 0.5f)
        ->SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo)
        .SetUpdate(true)
        .OnStepComplete([&] { ++steps; });
    rt.StepFrames(2, kDt);
    EXPECT_EQ(scaled.v, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.v, 0.5f);
    rt.StepFrames(4, kDt);  // 0.75 s: second loop runs backwards
    EXPECT_FLOAT_EQ(yoyo.v, 0.5f);
    EXPECT_EQ(steps, 1);
    // Twelve frames make 1.5 s, which is three loops of 0.5 s. The third yoyo loop runs forwards
    // again, so the value ends at 1 and not at 0.
    rt.StepFrames(6, kDt);
    EXPECT_FLOAT_EQ(yoyo.v, 1.0f);
    EXPECT_EQ(steps, 3);
    Time::SetTimeScale(1);
}

TEST(Tween, NodeTweensDieWithTheirTarget) {
    tarvik_test::TestRuntime rt;
    Node* node = Node::Create("n");
    auto move = Tweens::LocalMove(node, {8, 0, 0}, 1.0f);
    move->SetEase(Ease::Linear);
    Tweens::Scale(node, 2.0f, 1.0f)->SetEase(Ease::Linear);
    rt.StepFrames(4, kDt);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(node->LocalScale().y, 1.5f);
    // Destroyed halfway through both tweens. The next step has to drop the scale tween too,
    // although no local holds it, or the count below would not reach 0.
    DestroyImmediate(node);
    rt.Step(kDt);  // must not touch the destroyed node
    EXPECT_FALSE(move->IsActive());
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0u);
}

TEST(Tween, RotateShortestWayAndJumpLandsWhereItStood) {
    tarvik_test::TestRuntime rt;
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Node* jumper = Node::Create("j");
    jumper->SetLocalPosition({3, 1, 0});
    // The default mode takes the shorter arc: 270 is reached as -90, so halfway is -45, read back
    // as 315. FastBeyond360 keeps the full 360 degrees, which the shorter arc would reduce to no
    // turn at all.
    Tweens::LocalRotate(a, {0, 0, 270}, 1.0f)->SetEase(Ease::Linear);
    Tweens::LocalRotate(b, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360)
        ->SetRelative()
        .SetEase(Ease::Linear);
    // The target equals the start, so the movement comes from the arc alone: a height of 50 above
    // y = 1 gives 51 at the midpoint, and the landing has to bring the node back to where it
    // stood.
    Tweens::LocalJump(jumper, {3, 1, 0}, 50, 1, 0.5f);
    rt.StepFrames(2, kDt);  // halfway through the jump
    EXPECT_NEAR(jumper->LocalPosition().y, 51.0f, 1e-4);
    rt.StepFrames(2, kDt);
    EXPECT_NEAR(a->LocalEulerAngles().z, 315.0f, 1e-2);  // -45: turning backwards
    EXPECT_NEAR(b->LocalEulerAngles().z, 180.0f, 1e-2);
    EXPECT_NEAR(jumper->LocalPosition().y, 1.0f, 1e-5);
    EXPECT_NEAR(jumper->LocalPosition().x, 3.0f, 1e-5);
}

TEST(Sequence, AppendJoinIntervalAndCallbacksInOrder) {
    tarvik_test::TestRuntime rt;
    Value x, y;
    std::vector<std::string> log;
    auto seq = Tweens::MakeSequence();
    auto tx = Tweens::To(x.Get(), x.Set(), 1.0f, 0.25f);
    tx->SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); });
    auto ty = Tweens::To(y.Get(), y.Set(), 1.0f, 0.5f);
    ty->SetEase(Ease::Linear).OnComplete([&] { log.push_back("y"); });
    // On the timeline x runs to 0.25 s, the interval lasts to 0.5 s, the callback fires there
    // without taking time, and y runs to 1 s. After six frames, at 0.75 s, y is therefore half
    // done.
    seq->Append(tx).AppendInterval(0.25f).AppendCallback([&] { log.push_back("cb"); }).Append(ty);
    seq->OnComplete([&] { log.push_back("seq"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    rt.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    EXPECT_EQ(y.v, 0.0f);
    rt.StepFrames(4, kDt);
    EXPECT_FLOAT_EQ(y.v, 0.5f);
    rt.StepFrames(2, kDt);
    // y and the sequence end on the same frame, and the child's OnComplete has to come before the
    // sequence's own.
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb", "y", "seq"}));
    // SetLoops returns a reference, so shared_from_this recovers the shared pointer that Append
    // takes. Appending this tween with a loop count of -1 must throw.
    EXPECT_THROW(
        seq->Append(Tweens::To(x.Get(), x.Set(), 0.0f, 1.0f)->SetLoops(-1).shared_from_this()),
        std::exception);
}

TEST(Tween, FadeOfColourAlphaAndDelayedCallOnRealTime) {
    tarvik_test::TestRuntime rt;
    Color c = Color::Red();
    Tweens::FadeColor(
        nullptr, [&] { return c; }, [&](Color v) { c = v; }, 0.0f, 0.5f)
        ->SetEase(Ease::Linear);
    bool called = false;
    Time::SetTimeScale(0.5f);
    // The last argument puts the call on real time, so it is due after four frames. On scaled time
    // those frames would amount to just 0.25 s of the 0.5 s delay.
    Tweens::DelayedCall(
        0.5f, [&] { called = true; }, true);
    rt.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(c.a, 0.75f);  // scaled: 0.125 s of 0.5 s
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FALSE(called);
    rt.StepFrames(2, kDt);
    EXPECT_TRUE(called);
    Time::SetTimeScale(1);
}
