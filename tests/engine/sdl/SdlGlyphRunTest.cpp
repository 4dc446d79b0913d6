// Labels draw from cached glyph runs: composed once, reused while the label stays the same,
// composed again when what it shows changes, and dropped once the label is gone.
#include <gtest/gtest.h>

#include "engine/sdl/GlyphAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlFixture.h"

using engine::Color;
using engine::Color32;
using tarvik_test::SdlScreen;

namespace {

class SdlGlyphRunTest : public SdlScreen {
protected:
    void SetUp() override {
        ASSERT_TRUE(renderer->Glyphs().HasFont()) << "install fonts-noto-cjk";
        canvas = MakeCanvas("Canvas");
        node = Place(canvas, "Label", 20, 20, 80, 60);
        text = node->AddComponent<engine::Text>();
        text->SetColor(Color{1, 1, 1, 1});
        text->SetFontSize(32);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText("報酬");
    }
    // The lit pixels' bounds and their brightest red and green.
    struct Ink {
        int count = 0, xMin = 1 << 30, xMax = -1;
        int red = 0, green = 0;
    };
    Ink Measure() const {
        Ink ink;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Color32 p = Pixel(x, y);
                if (p.r < 40 && p.g < 40 && p.b < 40) continue;
                ++ink.count;
                ink.xMin = std::min(ink.xMin, x);
                ink.xMax = std::max(ink.xMax, x);
                ink.red = std::max<int>(ink.red, p.r);
                ink.green = std::max<int>(ink.green, p.g);
            }
        return ink;
    }
    engine::Node* canvas = nullptr;
    engine::Node* node = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(SdlGlyphRunTest, RunIsReusedWhileTheLabelStaysAndComposedAgainWhenItChanges) {
    auto& runs = renderer->Runs();
    Draw();
    const Ink first = Measure();
    ASSERT_GT(first.count, 50);
    const auto composed = runs.Composed();
    Draw();
    Draw();
    EXPECT_EQ(runs.Composed(), composed);
    EXPECT_EQ(Measure().count, first.count);

    // Moving by whole pixels reuses the run and moves the ink with it.
    node->GetComponent<engine::RectTransform>()->SetAnchoredPosition({70, 20});
    Draw();
    EXPECT_EQ(runs.Composed(), composed);
    Ink moved = Measure();
    EXPECT_EQ(moved.xMin, first.xMin + 50);
    EXPECT_EQ(moved.count, first.count);

    // A group's alpha applies to the kept run: half as bright over black.
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    Draw();
    EXPECT_EQ(runs.Composed(), composed);
    EXPECT_NEAR(Measure().green, first.green / 2, 8);
    group->SetAlpha(1);

    // New text or a new colour is composed again.
    text->SetText("報");
    Draw();
    EXPECT_EQ(runs.Composed(), composed + 1);
    EXPECT_LT(Measure().count, first.count);
    text->SetColor(Color{1, 0, 0, 1});
    Draw();
    EXPECT_EQ(runs.Composed(), composed + 2);
    Ink red = Measure();
    EXPECT_GT(red.red, 200);
    EXPECT_LT(red.green, 40);
}

TEST_F(SdlGlyphRunTest, RunsOfLabelsThatAreGoneAreDropped) {
    Draw();
    EXPECT_EQ(renderer->Runs().Size(), 1u);
    rt->DestroyImmediate(node);
    rt.StepFrames(200);
    EXPECT_EQ(renderer->Runs().Size(), 0u);
    EXPECT_EQ(Measure().count, 0);
}

}  // namespace
