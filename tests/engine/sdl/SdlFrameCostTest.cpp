// What a frame costs the SDL renderer: a frame that would draw what the last one did keeps it,
// graphics out of sight are not drawn, and the label runs and decoded pictures kept between
// frames stay within their budgets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/GlyphRunCache.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlFixture.h"

using engine::Color;
using engine::Color32;
using tarvik_test::Near;
using tarvik_test::SdlScreen;

using namespace tarvik_test::colors;

namespace {

// A picture of one colour made in memory.
std::shared_ptr<engine::Texture2D> Plain(int size, Color32 c, const std::string& name) {
    auto t = std::make_shared<engine::Texture2D>(size, size, name);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, c);
    t->Apply();
    return t;
}

class SdlFrameCostTest : public SdlScreen {
protected:
    void SetUp() override {
        ASSERT_TRUE(renderer->Glyphs().HasFont()) << "install fonts-noto-cjk";
        canvas = MakeCanvas("Canvas");
        back = Fill(canvas, "Back", 10, 10, 60, 40, Color{0, 0, 1, 1});
        picture = Place(canvas, "Picture", 80, 10, 40, 40)->AddComponent<engine::Image>();
        red = Plain(4, kRed, "red");
        engine::SpriteLibrary::Current().Register("frame/red", red);
        engine::SpriteLibrary::Current().Register("frame/green", Plain(4, kGreen, "green"));
        picture->SetSprite("frame/red", {4, 4});
        label = Place(canvas, "Label", 130, 10, 60, 40)->AddComponent<engine::Text>();
        label->SetFontSize(24);
        label->SetColor(Color{1, 1, 1, 1});
        label->SetText("報");
    }
    // The frame's pixels, every one.
    std::vector<Color32> Frame() const {
        std::vector<Color32> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    }
    int LitPixels(int x0, int x1) const {
        int lit = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x) lit += Pixel(x, y).r > 100;
        return lit;
    }
    engine::Node* canvas = nullptr;
    engine::Image* back = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* label = nullptr;
    std::shared_ptr<engine::Texture2D> red;
};

TEST_F(SdlFrameCostTest, AnUnchangedFrameIsKeptAndEachKindOfChangeIsDrawn) {
    Draw();
    const auto first = Frame();
    Draw();
    Draw();
    EXPECT_EQ(renderer->FramesReused(), 2);
    EXPECT_EQ(Frame(), first);
    // Kept for longer than an unused label run lives, the label's run is still there when the
    // frame is drawn again.
    const auto composed = renderer->Runs().Composed();
    rt.StepFrames(300);
    back->SetColor(Color{0, 0, 0.5f, 1});
    Draw();
    EXPECT_EQ(renderer->Runs().Composed(), composed);
    EXPECT_GT(LitPixels(130, 190), 20);

    // Each change, then the pixel that shows it; the frame after it is kept again.
    struct Change {
        const char* name;
        std::function<void()> make;
        int x, y;
        std::function<bool(Color32)> shows;
    };
    const std::vector<Change> changes = {
        {"a colour",
         [&] {
             back->SetColor(Color{0, 1, 0, 1});
         },
         40, 30, [](Color32 p) { return Near(p, kGreen); }},
        {"a place",
         [&] {
             back->GetNode()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({12, 10});
         },
         11, 30, [](Color32 p) { return Near(p, kBlack); }},
        {"a group's alpha",
         [&] { back->GetNode()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f); }, 40, 30,
         [](Color32 p) {
             return Near(p, Color32{0, 128, 0, 255}, 4);
         }},
        {"the sprite a name stands for",
         [&] {
             picture->SetSprite("frame/green", {4, 4});
         },
         100, 30, [](Color32 p) { return Near(p, kGreen); }},
        {"a picture's pixels applied again",
         [&] {
             picture->SetSprite("frame/red", {4, 4});
             for (int y = 0; y < 4; ++y)
                 for (int x = 0; x < 4; ++x) red->SetPixel(x, y, kWhite);
             red->Apply();
         },
         100, 30, [](Color32 p) { return Near(p, kWhite); }},
        {"a label's text", [&] { label->SetText(""); }, 0, 0, nullptr},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto reused = renderer->FramesReused();
        change.make();
        Draw();
        EXPECT_EQ(renderer->FramesReused(), reused);
        if (change.shows) EXPECT_TRUE(change.shows(Pixel(change.x, change.y)));
        Draw();
        EXPECT_EQ(renderer->FramesReused(), reused + 1);
    }
    EXPECT_EQ(LitPixels(130, 190), 0);

    renderer->SetReuseUnchangedFrames(false);
    const auto reused = renderer->FramesReused();
    Draw();
    Draw();
    EXPECT_EQ(renderer->FramesReused(), reused);
}

TEST_F(SdlFrameCostTest, GraphicsOutOfSightAreNotDrawnAndTheRestDrawAsBefore) {
    // A list in a masked window, most of its rows scrolled out of it, and one half in.
    engine::Node* window = Place(canvas, "Window", 10, 60, 60, 30);
    window->AddComponent<engine::RectMask2D>();
    for (int i = 0; i < 20; ++i)
        Fill(window, "Row" + std::to_string(i), 0, 20.0f - 20 * i, 60, 18, Color{1, 0, 0, 1});
    Fill(canvas, "OffScreen", 300, 10, 40, 40, Color{1, 1, 0, 1});
    Draw();
    // Background, picture, label, and the two rows in the window.
    EXPECT_EQ(renderer->DrawnRects().size(), 5u);
    EXPECT_TRUE(Near(Pixel(40, 85), kRed));    // the first row, clipped at the window's top
    EXPECT_TRUE(Near(Pixel(40, 62), kRed));    // the second, half in
    EXPECT_TRUE(Near(Pixel(40, 59), kBlack));  // below the window
    EXPECT_TRUE(Near(Pixel(40, 79), kBlack));  // between the rows
}

TEST_F(SdlFrameCostTest, LabelRunsPastTheirBudgetGoOldestFirstAndDrawAgainWhenShown) {
    auto& runs = renderer->Runs();
    Draw();
    const int lit = LitPixels(130, 190);
    ASSERT_GT(lit, 20);
    const std::size_t one = runs.Bytes();
    ASSERT_GT(one, 0u);
    // Room for about three runs: labels shown one after another push the oldest out.
    runs.SetBudget(one * 3 + one / 2);
    std::vector<engine::Text*> others;
    for (int i = 0; i < 6; ++i) {
        auto* t = Place(canvas, "Other" + std::to_string(i), 130, 60, 60, 30)
                      ->AddComponent<engine::Text>();
        t->SetFontSize(24);
        t->SetText("報");
        others.push_back(t);
    }
    for (engine::Text* t : others) t->GetNode()->SetActive(false);
    label->GetNode()->SetActive(false);
    for (engine::Text* t : others) {
        t->GetNode()->SetActive(true);
        Draw();
        EXPECT_LE(runs.Bytes(), one * 3 + one / 2);
        t->GetNode()->SetActive(false);
    }
    EXPECT_LE(runs.Size(), 4u);
    // The first label's run went: shown again, it is composed again and draws as it did.
    const auto composed = runs.Composed();
    label->GetNode()->SetActive(true);
    Draw();
    EXPECT_EQ(runs.Composed(), composed + 1);
    EXPECT_EQ(LitPixels(130, 190), lit);
}

TEST_F(SdlFrameCostTest, PicturesPastTheirBudgetAreLetGoAndDecodedAgainWhenDrawn) {
    auto& textures = renderer->Textures();
    // Pictures age with the frames drawn: every frame is drawn here.
    renderer->SetReuseUnchangedFrames(false);
    for (int i = 0; i < 8; ++i)
        engine::SpriteLibrary::Current().Register("frame/big" + std::to_string(i),
                                                  Plain(64, kGreen, "big"));
    // Room for two 64 x 64 pictures and the small ones.
    constexpr std::size_t kBig = 64 * 64 * 4;
    textures.SetBudget(2 * kBig + 1024);
    for (int i = 0; i < 8; ++i) {
        picture->SetSprite("frame/big" + std::to_string(i), {64, 64});
        rt.StepFrames(engine::SdlTextureCache::kRecentFrames + 2);
        EXPECT_TRUE(Near(Pixel(100, 30), kGreen));
        EXPECT_LE(textures.Bytes(), 3 * kBig + 1024);
    }
    auto decoded = textures.Decoded();
    picture->SetSprite("frame/big0", {64, 64});
    Draw();
    EXPECT_EQ(textures.Decoded(), decoded + 1);
    EXPECT_TRUE(Near(Pixel(100, 30), kGreen));

    // What the frames draw now stays, whatever the budget: it is not decoded every frame.
    textures.SetBudget(1);
    decoded = textures.Decoded();
    rt.StepFrames(engine::SdlTextureCache::kRecentFrames / 2);
    EXPECT_EQ(textures.Decoded(), decoded);
    EXPECT_TRUE(Near(Pixel(100, 30), kGreen));
}

}  // namespace
