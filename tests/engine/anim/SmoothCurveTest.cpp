#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/anim/SmoothCurve.h"

namespace {

using engine::SmoothCurve;
using Keys = std::vector<std::pair<float, float>>;

SmoothCurve Through(const Keys& keys) {
    SmoothCurve curve;
    for (auto [t, v] : keys) curve.AddKey(t, v);
    return curve;
}

// A bounce that falls back to the ground three times, and a slide that slows down.
const Keys kBounce{{0, 0},          {0.25f, 40},      {0.5f, 0}, {0.6666667f, 20},
                   {0.8333333f, 0}, {0.9166667f, 10}, {1, 0}};
const Keys kSlide{{0, 0}, {0.25f, 40}, {0.5f, 70}, {0.75f, 90}, {1, 100}};

TEST(SmoothCurve, PassesThroughEveryKeyAndHoldsTheEndsBeyondThem) {
    for (const Keys& keys : {kBounce, kSlide, Keys{{0, 0}, {1, 100}}}) {
        SmoothCurve curve = Through(keys);
        EXPECT_EQ(curve.KeyCount(), keys.size());
        for (auto [t, v] : keys) EXPECT_NEAR(curve.Evaluate(t), v, 1e-4f) << "at " << t;
        EXPECT_FLOAT_EQ(curve.Evaluate(-1), keys.front().second);
        EXPECT_FLOAT_EQ(curve.Evaluate(1.05f), keys.back().second);
    }
}

TEST(SmoothCurve, WithoutKeysIsZeroEverywhere) {
    SmoothCurve curve;
    for (float t : {-1.0f, 0.0f, 0.5f, 2.0f}) EXPECT_EQ(curve.Evaluate(t), 0);
}

TEST(SmoothCurve, KeysAddedOutOfOrderMakeTheSameCurve) {
    SmoothCurve ordered = Through(kSlide);
    SmoothCurve shuffled = Through({{0.75f, 90}, {0, 0}, {1, 100}, {0.25f, 40}, {0.5f, 70}});
    for (float t = 0; t <= 1; t += 0.05f)
        EXPECT_FLOAT_EQ(shuffled.Evaluate(t), ordered.Evaluate(t));
}

// The bounce never sinks below the ground nor rises above a peak between its keys; the slide
// only ever moves forward, and a two-key line is travelled evenly.
TEST(SmoothCurve, NeverSwingsPastItsKeysBetweenThem) {
    SmoothCurve bounce = Through(kBounce);
    SmoothCurve slide = Through(kSlide);
    SmoothCurve line = Through({{0, 0}, {1, 100}});
    float previous = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        const float y = bounce.Evaluate(t);
        EXPECT_GE(y, -1e-3f) << "at " << t;
        EXPECT_LE(y, 40 + 1e-3f) << "at " << t;
        const float x = slide.Evaluate(t);
        EXPECT_GE(x, previous - 1e-3f) << "at " << t;
        previous = x;
        EXPECT_NEAR(line.Evaluate(t), 100 * t, 1e-3f);
    }
    // The later bounces stay below their own peaks.
    for (float t = 0.5f; t <= 1; t += 0.01f) EXPECT_LE(bounce.Evaluate(t), 20 + 1e-3f);
    for (float t = 0.84f; t <= 1; t += 0.01f) EXPECT_LE(bounce.Evaluate(t), 10 + 1e-3f);
    // Fast at first, slower at the end.
    EXPECT_GT(slide.Evaluate(0.1f) - slide.Evaluate(0), slide.Evaluate(1) - slide.Evaluate(0.9f));
}

}  // namespace
