#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {
constexpr float kDt = 0.125f;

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
    EXPECT_FALSE(ParseEase("linear").has_value());
    EXPECT_FALSE(ParseEase("36").has_value());
}

TEST(AnimationCurve, HermiteSegmentsAndClamping) {
    auto linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    auto smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6);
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
    std::vector<Value> values(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Tweens::To(values[i].Get(), values[i].Set(), 10.0f, 1.0f)
            ->SetDelay(0.25f)
            .SetEase(cases[i].ease);
    rt.StepFrames(2, kDt);  // the delay
    for (auto& v : values) EXPECT_EQ(v.v, 0.0f);
    rt.StepFrames(2, kDt);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(values[i].v, cases[i].at2, 1e-4) << EaseName(cases[i].ease);
    rt.StepFrames(2, kDt);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(values[i].v, cases[i].at4, 1e-4) << EaseName(cases[i].ease);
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
    ta->Kill();
    EXPECT_EQ(killA, 1);
}

TEST(Tween, ScaledOrUnscaledTimeAndLoops) {
    tarvik_test::TestRuntime rt;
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
    Tweens::LocalRotate(a, {0, 0, 270}, 1.0f)->SetEase(Ease::Linear);
    Tweens::LocalRotate(b, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360)
        ->SetRelative()
        .SetEase(Ease::Linear);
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
    seq->Append(tx).AppendInterval(0.25f).AppendCallback([&] { log.push_back("cb"); }).Append(ty);
    seq->OnComplete([&] { log.push_back("seq"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    rt.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    EXPECT_EQ(y.v, 0.0f);
    rt.StepFrames(4, kDt);
    EXPECT_FLOAT_EQ(y.v, 0.5f);
    rt.StepFrames(2, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb", "y", "seq"}));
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
