// A figure fitted into its frame: the box of its pictures as the renderer places them, and the
// placement that fills the frame with the feet on its bottom margin.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonFit.h"

using namespace engine;

namespace {

// "tall" (100×200 pixels) on a bone at (0, 1), "small" (50×50) at (2, 0), both under a bone
// that draws a pixel to a hundredth of a unit; "unknown" has no picture.
constexpr const char* kFigure = R"({
  "name": "fit",
  "bones": [
    {"name": "root"},
    {"name": "art", "parent": "root", "scaleX": 0.01, "scaleY": 0.01},
    {"name": "tall", "parent": "art", "y": 100},
    {"name": "small", "parent": "art", "x": 200},
    {"name": "far", "parent": "art", "x": 5000}
  ],
  "slots": [
    {"name": "tall", "bone": "tall", "attachment": "tall"},
    {"name": "small", "bone": "small", "attachment": "small"},
    {"name": "far", "bone": "far", "attachment": "unknown"},
    {"name": "empty", "bone": "root"}
  ],
  "animations": [{"name": "wait", "duration": 1}]
})";

std::optional<Vector2> Pixels(const std::string& region) {
    if (region == "tall") return Vector2{100, 200};
    if (region == "small") return Vector2{50, 50};
    return std::nullopt;
}

}  // namespace

TEST(SkeletonFit, TheBoxHoldsTheKnownPicturesAsTheBonesPlaceThem) {
    Skeleton skeleton(SkeletonData::LoadFromJson(kFigure, "fit"));
    skeleton.UpdateWorldTransform();
    auto box = PictureBounds(skeleton, Pixels);
    ASSERT_TRUE(box.has_value());
    // The far slot's unknown picture and the empty slot add nothing.
    EXPECT_NEAR(box->xMin(), -0.5f, 1e-4f);
    EXPECT_NEAR(box->xMax(), 2.25f, 1e-4f);
    EXPECT_NEAR(box->yMin(), -0.25f, 1e-4f);
    EXPECT_NEAR(box->yMax(), 2.0f, 1e-4f);

    EXPECT_FALSE(PictureBounds(skeleton, [](const std::string&) { return std::nullopt; }));
}

TEST(SkeletonFit, TheFigureFillsTheFrameOnItsFeet) {
    const Rect box{-0.5f, -0.25f, 2.75f, 2.25f};
    struct Case {
        Rect frame;
        float margin;
    };
    // A narrow frame (the width decides), a wide one (the height decides), no margin.
    for (const Case& c : {Case{{-100, 0, 200, 300}, 0.05f}, Case{{-400, 20, 800, 200}, 0.1f},
                          Case{{0, 0, 100, 100}, 0}}) {
        const SkeletonFit fit = FitInto(box, c.frame, c.margin);
        const Vector2 low = fit.Apply(box.min()), high = fit.Apply(box.max());
        const float insetX = c.frame.width * c.margin, insetY = c.frame.height * c.margin;
        // Inside the frame less its margins, touching them on one axis.
        EXPECT_GE(low.x, c.frame.xMin() + insetX - 1e-3f);
        EXPECT_LE(high.x, c.frame.xMax() - insetX + 1e-3f);
        EXPECT_LE(high.y, c.frame.yMax() - insetY + 1e-3f);
        const bool fillsAcross = std::abs(high.x - low.x - (c.frame.width - 2 * insetX)) < 1e-3f;
        const bool fillsUp = std::abs(high.y - low.y - (c.frame.height - 2 * insetY)) < 1e-3f;
        EXPECT_TRUE(fillsAcross || fillsUp);
        // Feet on the bottom margin, centred across.
        EXPECT_NEAR(low.y, c.frame.yMin() + insetY, 1e-3f);
        EXPECT_NEAR((low.x + high.x) / 2, c.frame.center().x, 1e-3f);
    }
    // Nothing to fit, or nowhere to fit it: the figure stays as drawn.
    for (const SkeletonFit& none :
         {FitInto({0, 0, 0, 0}, {0, 0, 100, 100}, 0), FitInto(box, {0, 0, 0, 50}, 0)}) {
        EXPECT_FLOAT_EQ(none.scale, 1);
        EXPECT_FLOAT_EQ(none.offset.x, 0);
        EXPECT_FLOAT_EQ(none.offset.y, 0);
    }
}
