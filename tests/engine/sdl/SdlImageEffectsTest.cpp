// What the SDL back end draws of sliced pictures, rounded masks and text outlines, and the text
// measure layout checks use.
#include <cmath>
#include <memory>

#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/TextMeasure.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/engine/sdl/SdlFixture.h"

namespace tarvik_test {
namespace {

using engine::Color;
using namespace colors;

class SdlImageEffectsTest : public SdlScreen {};

// A 30 x 20 picture: red within 10 pixels of the left and right edges and 5 of the others,
// green inside.
std::shared_ptr<engine::Texture2D> FramedPicture() {
    auto t = std::make_shared<engine::Texture2D>(30, 20, "framed");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            bool edge = x < 10 || x >= 20 || y < 5 || y >= 15;
            t->SetPixel(x, y, edge ? kRed : kGreen);
        }
    t->Apply();
    return t;
}

TEST_F(SdlImageEffectsTest, SlicedPictureKeepsItsBorderWidthWhenStretched) {
    auto& sprites = engine::SpriteLibrary::Current();
    sprites.Register("Kit/framed", FramedPicture());
    sprites.SetBorder("Kit/framed", {10, 5, 10, 5});
    engine::Node* canvas = MakeCanvas("Canvas");
    auto* sliced = Fill(canvas, "Sliced", 0, 0, 100, 60, Color{1, 1, 1, 1});
    sliced->SetSprite("Kit/framed");
    sliced->SetType(engine::Image::Type::Sliced);
    // The same picture stretched whole, to show the difference.
    Fill(canvas, "Stretched", 100, 0, 100, 60, Color{1, 1, 1, 1})->SetSprite("Kit/framed");
    Draw();
    EXPECT_TRUE(Near(Pixel(4, 30), kRed, 8));
    EXPECT_TRUE(Near(Pixel(50, 2), kRed, 8));
    EXPECT_TRUE(Near(Pixel(50, 30), kGreen, 8));
    // 14 pixels in: past the ten-pixel border when sliced, still in the stretched border not.
    EXPECT_TRUE(Near(Pixel(14, 30), kGreen, 8));
    EXPECT_TRUE(Near(Pixel(114, 30), kRed, 8));
    EXPECT_TRUE(Near(Pixel(86, 30), kGreen, 8));
    EXPECT_TRUE(Near(Pixel(96, 30), kRed, 8));
}

// At positions and sizes off the pixel grid (a canvas scaled to the screen), the nine parts
// of a sliced picture still meet: no pixel inside shows what is behind. Small parts are drawn
// as triangles, large ones as rectangles; both kinds meet each other and themselves.
TEST_F(SdlImageEffectsTest, SlicedPartsMeetWithoutSeamsOffThePixelGrid) {
    auto picture = std::make_shared<engine::Texture2D>(64, 64, "plain");
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) picture->SetPixel(x, y, kGreen);
    picture->Apply();
    auto& sprites = engine::SpriteLibrary::Current();
    sprites.Register("Kit/plain", picture);
    struct Case {
        float x, y, w, h;
        float border;
    };
    const Case cases[] = {
        {10.3f, 5.6f, 170.6f, 80.7f, 10.4f},
        {7.5f, 12.5f, 181.5f, 70.5f, 12.5f},
        {3.49f, 2.51f, 190.2f, 93.3f, 30.3f},
        {20.7f, 20.2f, 150.45f, 60.55f, 25.6f},
    };
    for (const Case& c : cases) {
        sprites.SetBorder("Kit/plain", {c.border, c.border, c.border, c.border});
        engine::Node* canvas = MakeCanvas("Canvas");
        auto* sliced = Fill(canvas, "Sliced", c.x, c.y, c.w, c.h, Color{1, 1, 1, 1});
        sliced->SetSprite("Kit/plain");
        sliced->SetType(engine::Image::Type::Sliced);
        Draw();
        int seams = 0;
        for (int y = static_cast<int>(std::ceil(c.y)); y < static_cast<int>(c.y + c.h); ++y)
            for (int x = static_cast<int>(std::ceil(c.x)); x < static_cast<int>(c.x + c.w); ++x)
                if (!Near(Pixel(x, y), kGreen, 8)) ++seams;
        EXPECT_EQ(seams, 0) << "at " << c.x << "," << c.y << " size " << c.w << "x" << c.h;
        engine::DestroyImmediate(canvas);
    }
}

TEST_F(SdlImageEffectsTest, TintMultipliesThePicture) {
    engine::SpriteLibrary::Current().Register("Kit/framed", FramedPicture());
    engine::Node* canvas = MakeCanvas("Canvas");
    Fill(canvas, "Tinted", 0, 0, 30, 20, Color{1, 0, 0, 1})->SetSprite("Kit/framed");
    Draw();
    EXPECT_TRUE(Near(Pixel(2, 10), kRed, 8));
    EXPECT_TRUE(Near(Pixel(15, 10), kBlack, 8));  // green times red
}

TEST_F(SdlImageEffectsTest, RoundedMaskCutsTheCornersOfItsChildren) {
    engine::Node* canvas = MakeCanvas("Canvas");
    auto* frame = Fill(canvas, "Frame", 20, 20, 100, 60, Color{0, 0, 1, 1});
    auto* mask = frame->GetNode()->AddComponent<engine::Mask>();
    mask->SetShowMaskGraphic(false);
    mask->SetCornerRadius(20);
    Fill(frame->GetNode(), "Photo", -10, -10, 120, 80, Color{1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(70, 50), kRed));  // the middle
    EXPECT_TRUE(Near(Pixel(21, 50), kRed));  // the middle of an edge
    EXPECT_TRUE(Near(Pixel(70, 21), kRed));
    for (auto [x, y] : {std::pair{21, 21}, {118, 21}, {21, 78}, {118, 78}})
        EXPECT_TRUE(Near(Pixel(x, y), kBlack)) << x << "," << y;  // the cut corners
    EXPECT_TRUE(Near(Pixel(10, 50), kBlack));                     // outside the mask
    // Without the radius the corner shows.
    mask->SetCornerRadius(0);
    Draw();
    EXPECT_TRUE(Near(Pixel(21, 21), kRed));
}

class SdlTextEffectsTest : public SdlScreen {
protected:
    SdlTextEffectsTest() : SdlScreen(engine::GlyphAtlas::FindFont()) {}

    // White pixels on the screen: the outline's, for black text on black.
    int WhitePixels() const {
        int n = 0;
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y) n += Pixel(x, y).r > 128;
        return n;
    }
};

TEST_F(SdlTextEffectsTest, OutlineAndShadowDrawAroundTheGlyphs) {
    if (!renderer->Glyphs().HasFont()) GTEST_SKIP() << "no font installed";
    engine::Node* canvas = MakeCanvas("Canvas");
    engine::Node* n = Place(canvas, "Label", 10, 10, 180, 80);
    auto* text = n->AddComponent<engine::Text>();
    text->SetText("TEXT");
    text->SetFontSize(40);
    text->SetColor({0, 0, 0, 1});
    Draw();
    EXPECT_EQ(WhitePixels(), 0);
    text->SetOutline({true, {1, 1, 1, 1}, {2, 2}});
    Draw();
    const int outlined = WhitePixels();
    EXPECT_GT(outlined, 100);
    text->SetOutline({});
    text->SetShadow({true, {1, 1, 1, 1}, {3, -3}});
    Draw();
    const int shadowed = WhitePixels();
    EXPECT_GT(shadowed, 20);
    EXPECT_LT(shadowed, outlined);
}

TEST(TextMeasureTest, RealFontMetricsWrapAsLabelsDo) {
    engine::TextMeasure standIn(std::string{});
    auto plain = standIn.Layout("abcd", 20, 0);
    EXPECT_FALSE(plain.realFont);
    // The stand-in's cells: the font's own advances of a, b, c and d.
    EXPECT_FLOAT_EQ(plain.size.x, 20 * (0.563f + 0.618f + 0.510f + 0.620f));
    EXPECT_FLOAT_EQ(plain.size.y, 20);
    // Wide characters break anywhere, words of narrow ones move whole.
    auto wrapped = standIn.Layout("日本語の文章", 20, 50);
    EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"日本", "語の", "文章"}));
    EXPECT_FLOAT_EQ(wrapped.size.y, 60);
    auto words = standIn.Layout("ab cd\nef", 20, 45, 1.5f);
    EXPECT_EQ(words.lines, (std::vector<std::string>{"ab ", "cd", "ef"}));
    EXPECT_FLOAT_EQ(words.size.y, 90);
    EXPECT_FLOAT_EQ(standIn.Layout("<color=#FF0000>ab</color>", 20, 0).size.x,
                    20 * (0.563f + 0.618f));

    engine::TextMeasure real;
    if (!real.HasFont()) GTEST_SKIP() << "no font installed";
    auto wide = real.Layout("WWWW", 20, 0);
    EXPECT_TRUE(wide.realFont);
    // A capital W is wider than half its size.
    EXPECT_GT(wide.size.x, 40);
    // Never narrower than the cells labels draw in, so what fits here fits on screen.
    EXPECT_GE(real.Layout("iiii", 20, 0).size.x, 4 * engine::TextGenerator::Advance(U'i', 20));
    EXPECT_EQ(real.Layout("日本語の文章", 20, 50).lines.size(), 3u);
    EXPECT_EQ(engine::TextMeasure::Measure("WWWW", 20, 0).size.x, wide.size.x);
}

}  // namespace
}  // namespace tarvik_test
