/*
 * Draws small canvases through the SDL renderer and checks single pixels of the result against
 * expected colours. A test builds nodes with the fixture's MakeCanvas, Place and Fill, calls Draw,
 * then reads the frame back with Pixel, so a change to the nodes shows only after another Draw.
 * Positions count from the lower left, and a rectangle covers its start but not its end. Textures,
 * glyphs and logged errors are checked across repeated draws, because they must be kept rather
 * than made again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/GlyphAtlas.h"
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

const auto ReadFixture = tarvik_test::ReadSdlFixture;

using SdlRendererTest = SdlScreen;

TEST_F(SdlRendererTest, FilledImageCoversExactlyItsRectangle) {
    engine::Node* canvas = MakeCanvas("Canvas");
    Fill(canvas, "Red", 20, 10, 50, 30, Color{1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(20, 10), kRed));
    // The last covered pixel is start plus size minus one: 20 + 50 - 1 = 69 across and 10 + 30 - 1
    // = 39 up. The black checks below sit one pixel beyond each edge, so a rectangle that is off
    // by one or has softened edges fails.
    EXPECT_TRUE(Near(Pixel(69, 39), kRed));
    EXPECT_TRUE(Near(Pixel(45, 25), kRed));
    EXPECT_TRUE(Near(Pixel(19, 25), kBlack));
    EXPECT_TRUE(Near(Pixel(70, 25), kBlack));
    EXPECT_TRUE(Near(Pixel(45, 9), kBlack));
    EXPECT_TRUE(Near(Pixel(45, 40), kBlack));
    EXPECT_EQ(renderer->FramesRendered(), 1);
}

TEST_F(SdlRendererTest, AlphaOfColoursAndCanvasGroupsBlendsOverTheBackground) {
    struct Row {
        const char* name;
        float colorAlpha;
        std::vector<float> groups;  // outermost first
        bool ignoreParents;
        int expected;  // grey level of black over white
    };
    // Black of total alpha a over white leaves 255 * (1 - a). Alpha 0.3 gives 178.5, expected as
    // 179, and 0.5 gives 127.5, expected as 128. Two halves multiply to 0.25, whether they come
    // from two groups or from a group and the colour, and leave 191.
    const Row rows[] = {
        {"dialog blocker colour alpha", 0.3f, {}, false, 179},
        {"one group", 1, {0.5f}, false, 128},
        {"nested groups multiply", 1, {0.5f, 0.5f}, false, 191},
        {"group and colour", 0.5f, {0.5f}, false, 191},
        {"inner group ignores outer", 1, {0.0f, 0.5f}, true, 128},
        {"invisible group", 1, {0.0f}, false, 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Node* canvas = MakeCanvas("Canvas");
        Fill(canvas, "White", 0, 0, kWidth, kHeight, Color{1, 1, 1, 1});
        engine::Node* parent = Place(canvas, "Groups", 0, 0, kWidth, kHeight);
        for (std::size_t i = 0; i < row.groups.size(); ++i) {
            parent = Place(parent, "Group", 0, 0, kWidth, kHeight);
            auto* g = parent->AddComponent<engine::CanvasGroup>();
            g->SetAlpha(row.groups[i]);
            // Only the innermost group ignores its parents. In the row with groups 0 and 0.5 the
            // product would be 0 and the screen would stay white; cutting off the outer group
            // leaves 0.5 and a grey of 128.
            g->SetIgnoreParentGroups(row.ignoreParents && i + 1 == row.groups.size());
        }
        Fill(parent, "Black", 50, 25, 100, 50, Color{0, 0, 0, row.colorAlpha});
        Draw();
        auto grey = static_cast<std::uint8_t>(row.expected);
        EXPECT_TRUE(Near(Pixel(100, 50), {grey, grey, grey, 255}));
        // A point outside the black rectangle: the groups span the whole screen but must not dim
        // what lies behind them.
        EXPECT_TRUE(Near(Pixel(10, 10), {255, 255, 255, 255}));
        // Rows share one screen, so a canvas left behind would be drawn along with the next row's.
        rt->DestroyImmediate(canvas);
    }
}

TEST_F(SdlRendererTest, RectMaskClipsItsChildren) {
    engine::Node* canvas = MakeCanvas("Canvas");
    engine::Node* mask = Place(canvas, "Mask", 50, 20, 40, 40);
    mask->AddComponent<engine::RectMask2D>();
    // Offset by the mask's own position, the child starts at the screen's corner and covers all of
    // it. Green can then be missing only where the mask cuts it off, outside 50 to 89 across and
    // 20 to 59 up.
    Fill(mask, "Child", -50, -20, kWidth, kHeight, Color{0, 1, 0, 1});
    engine::Node* hidden = Place(canvas, "StencilMask", 120, 20, 40, 40);
    hidden->AddComponent<engine::Image>()->SetColor(Color{0, 0, 1, 1});
    hidden->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // The child starts at 130, 30 and runs past the mask's right and top edges. That leaves a
    // strip of the mask without child, where (125, 25) would show blue if the hidden graphic were
    // drawn, and a part of the child beyond the mask, tested at (170, 50).
    Fill(hidden, "Child", 10, 10, 100, 100, Color{1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(51, 21), kGreen));
    EXPECT_TRUE(Near(Pixel(88, 58), kGreen));
    EXPECT_TRUE(Near(Pixel(48, 40), kBlack));
    EXPECT_TRUE(Near(Pixel(70, 62), kBlack));
    EXPECT_TRUE(Near(Pixel(10, 10), kBlack));
    // A mask that hides its own graphic still clips: red only inside its rectangle.
    EXPECT_TRUE(Near(Pixel(125, 25), kBlack));
    EXPECT_TRUE(Near(Pixel(150, 50), kRed));
    EXPECT_TRUE(Near(Pixel(170, 50), kBlack));
}

TEST_F(SdlRendererTest, LaterSiblingsAndHigherSortingOrdersDrawOnTop) {
    // Created first but sorted higher: drawn over the later canvas.
    engine::Node* high = MakeCanvas("High", 5);
    Fill(high, "Blue", 0, 0, 60, 100, Color{0, 0, 1, 1});
    engine::Node* low = MakeCanvas("Low", 1);
    Fill(low, "First", 0, 0, 120, 100, Color{1, 0, 0, 1});
    // Blue spans 0 to 59, red 0 to 119 and green 40 to 159. At x = 30 blue competes with red
    // across canvases, at 100 red with green inside one canvas, and at 150 green stands alone.
    engine::Image* second = Fill(low, "Second", 40, 0, 120, 100, Color{0, 1, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(30, 50), kBlue));
    EXPECT_TRUE(Near(Pixel(100, 50), kGreen));  // the later sibling over the earlier
    EXPECT_TRUE(Near(Pixel(150, 50), kGreen));
    // Now the first sibling, green is drawn before red and loses the overlap at 100, but still
    // shows at 140, where red has ended.
    second->GetNode()->SetAsFirstSibling();
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), kRed));
    EXPECT_TRUE(Near(Pixel(140, 50), kGreen));
    // 9 beats the other canvas's 5, so red now covers blue at x = 30.
    low->GetComponent<engine::Canvas>()->SetSortingOrder(9);
    Draw();
    EXPECT_TRUE(Near(Pixel(30, 50), kRed));
}

TEST_F(SdlRendererTest, NestedCanvasWithOverrideSortingDrawsApart) {
    engine::Node* root = MakeCanvas("Root", 0);
    engine::Node* nested = Place(root, "Nested", 0, 0, kWidth, kHeight);
    auto* c = nested->AddComponent<engine::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(3);
    Fill(nested, "Green", 0, 0, 100, 100, Color{0, 1, 0, 1});
    Fill(root, "Red", 0, 0, 100, 100, Color{1, 0, 0, 1});  // later sibling, lower order
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 50), kGreen));
    // With its canvas disabled, the nested node no longer sorts by its own order 3. Its green
    // falls back into the root's sibling order, where red comes later and covers it.
    c->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 50), kRed));
}

TEST_F(SdlRendererTest, LabelGlyphsStayInsideTheLabelRectangle) {
    ASSERT_TRUE(renderer->Glyphs().HasFont()) << "install fonts-noto-cjk";
    engine::Node* canvas = MakeCanvas("Canvas");
    engine::Node* n = Place(canvas, "Label", 40, 20, 120, 60);
    auto* text = n->AddComponent<engine::Text>();
    text->SetColor(Color{1, 1, 1, 1});
    text->SetFontSize(40);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText("あ<color=#ff0000>A</color>");
    Draw();
    int white = 0, red = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Color32 p = Pixel(x, y);
            // The low threshold also counts the faint edges of smoothed glyphs, so even a slight
            // spill over the rectangle is caught. The colour counts below ask for over 200, which
            // only solid strokes reach.
            bool lit = p.r > 60 || p.g > 60 || p.b > 60;
            bool inside = x >= 40 && x < 160 && y >= 20 && y < 80;
            if (lit && !inside) ++outside;
            if (inside && p.r > 200 && p.g > 200) ++white;
            if (inside && p.r > 200 && p.g < 60) ++red;
        }
    EXPECT_GT(white, 100);  // the kana's strokes
    EXPECT_GT(red, 40);     // the tagged letter in its colour
    EXPECT_EQ(outside, 0);
    // Glyphs are rasterized once and reused.
    std::size_t glyphs = renderer->Glyphs().GlyphCount();
    // The same label again must find its glyphs in the atlas and add none.
    Draw();
    EXPECT_EQ(renderer->Glyphs().GlyphCount(), glyphs);
}

TEST_F(SdlRendererTest, SpritesFromResourcesBundlesAndRegisteredTexturesDraw) {
    std::vector<std::uint8_t> png = ReadFixture("red_over_blue_4x4.png");
    ASSERT_FALSE(png.empty());
    // The resource root is shared by the whole process, so the old value is kept and put back at
    // the end for later tests.
    std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(TARVIK_TEST_ASSETS);
    engine::AssetBundleWriter writer("pictures");
    writer.Add("tile", ".png", png);
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.Build());
    ASSERT_TRUE(bundle);
    engine::SpriteLibrary::Current().Register("bundle_tile",
                                              bundle->LoadAsset<engine::Texture2D>("tile"));
    engine::SpriteLibrary::Current().Register("made_tile", engine::Texture2D::FromPng("made", png));
    engine::Node* canvas = MakeCanvas("Canvas");
    const char* sprites[] = {"sdl/red_over_blue_4x4", "bundle_tile", "made_tile"};
    for (int i = 0; i < 3; ++i) {
        // The three squares start at x = 10, 70 and 130, so their middles are 30, 90 and 150. Each
        // picture is enlarged from 4 to 40 pixels; the samples at y = 45 and 15 fall well inside
        // its upper and lower halves, away from the colour change.
        auto* image = Fill(canvas, sprites[i], 10 + 60.0f * i, 10, 40, 40, Color{1, 1, 1, 1});
        image->SetSprite(sprites[i], {4, 4});
    }
    Draw();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sprites[i]);
        EXPECT_TRUE(Near(Pixel(30 + 60 * i, 45), kRed, 8));
        EXPECT_TRUE(Near(Pixel(30 + 60 * i, 15), kBlue, 8));
    }
    // One cached texture for each source, though all three hold the same picture.
    EXPECT_EQ(renderer->Textures().Size(), 3u);
    engine::Resources::SetRoot(previousRoot);
}

TEST_F(SdlRendererTest, UndecodablePictureDrawsOnePlaceholderAndLogsOnce) {
    std::vector<std::uint8_t> png = ReadFixture("red_over_blue_4x4.png");
    // A PNG's signature takes 8 bytes and its header chunk 25, together 33. Keeping 40 leaves the
    // size readable but cuts off the pixel data.
    png.resize(40);  // the header survives, the picture does not
    engine::SpriteLibrary::Current().Register("broken", engine::Texture2D::FromPng("broken", png));
    engine::Node* canvas = MakeCanvas("Canvas");
    Fill(canvas, "Broken", 10, 10, 40, 40, Color{1, 1, 1, 1})->SetSprite("broken");
    Fill(canvas, "Missing", 100, 10, 40, 40, Color{0, 1, 0, 1})->SetSprite("no/such/sprite");
    // Large enough for the painter's rectangle path, which must not fill it with the colour.
    Fill(canvas, "LargeMissing", 150, 0, 50, 100, Color{0, 1, 0, 1})->SetSprite("no/such/sprite");
    Draw();
    // The second draw would log both errors again if failures were not remembered.
    Draw();
    EXPECT_TRUE(Near(Pixel(30, 30), kMagenta));
    // No picture of the name: the placeholder's squares, untinted by the image's green.
    int magenta = 0, green = 0;
    // A grid with a step of 3 takes 14 x 14 points here and 17 x 34 in the large image. Not every
    // point has to be magenta, since the placeholder has other squares too, but no point may come
    // near green, even with the wider tolerance of 40.
    for (int x = 100; x < 140; x += 3)
        for (int y = 10; y < 50; y += 3) {
            magenta += Near(Pixel(x, y), kMagenta);
            green += Near(Pixel(x, y), kGreen, 40);
        }
    for (int x = 150; x < 200; x += 3)
        for (int y = 0; y < 100; y += 3) {
            magenta += Near(Pixel(x, y), kMagenta);
            green += Near(Pixel(x, y), kGreen, 40);
        }
    EXPECT_GT(magenta, 80);
    EXPECT_EQ(green, 0);
    int broken = 0, missing = 0;
    for (const auto& e : log.Errors()) {
        broken += e.find("broken") != std::string::npos;
        missing += e.find("no/such/sprite") != std::string::npos;
    }
    EXPECT_EQ(broken, 1);
    // Two images over two frames ask for this name, and still only one error may mention it.
    EXPECT_EQ(missing, 1);
}

class SdlRendererNoFont : public SdlScreen {
protected:
    // A path with no font behind it makes the renderer start without one, whatever the machine has
    // installed.
    SdlRendererNoFont() : SdlScreen("/nonexistent/font.ttc") {}
};

TEST_F(SdlRendererNoFont, MissingFontLogsOnceAndLabelsDrawPlaceholders) {
    EXPECT_FALSE(renderer->Glyphs().HasFont());
    engine::Node* canvas = MakeCanvas("Canvas");
    auto* text = Place(canvas, "Label", 20, 20, 100, 40)->AddComponent<engine::Text>();
    text->SetFontSize(30);
    text->SetText("あい");
    Draw();
    Draw();
    EXPECT_TRUE(Near(Pixel(35, 30), kMagenta));
    EXPECT_TRUE(Near(Pixel(150, 30), kBlack));
    // Exactly one error in total, although two characters were drawn in two frames.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.HasError("/nonexistent/font.ttc"));
}

TEST_F(SdlRendererTest, ScreenshotWritesTheDrawnFrame) {
    engine::Node* canvas = MakeCanvas("Canvas");
    Fill(canvas, "Red", 0, 50, kWidth, 50, Color{1, 0, 0, 1});
    Draw();
    auto path = rt.DataPath() / "shots" / "frame.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    auto bytes = std::vector<std::uint8_t>();
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto shot = engine::Texture2D::FromPng("shot", bytes);
    EXPECT_EQ(shot->Width(), kWidth);
    EXPECT_EQ(shot->Height(), kHeight);
    // Drawn back through the renderer: the top half red, the bottom half black.
    engine::SpriteLibrary::Current().Register("shot", shot);
    // Without this the old red half would still be drawn, and the check could pass without the
    // saved picture.
    rt->DestroyImmediate(canvas);
    Fill(MakeCanvas("Again"), "Shot", 0, 0, kWidth, kHeight, Color{1, 1, 1, 1})->SetSprite("shot");
    Draw();
    // Red must return in the upper half: a file written with its rows upside down would swap these
    // two results.
    EXPECT_TRUE(Near(Pixel(100, 80), kRed, 6));
    EXPECT_TRUE(Near(Pixel(100, 20), kBlack, 6));
}

}  // namespace

// Large fills are blended into the frame directly: the layers compound as SDL's blend does,
// and the clip holds.
TEST_F(SdlRendererTest, StackedSeeThroughLayersCompoundInsideTheirClip) {
    engine::Node* canvas = MakeCanvas("Canvas");
    engine::Node* mask = Place(canvas, "Mask", 0, 0, 150, kHeight);
    mask->AddComponent<engine::RectMask2D>();
    // Each layer is as large as the screen and reaches past the mask, which ends at x = 149. The
    // pixels at 149 and 150 therefore check both sides of the clip's edge.
    for (int i = 0; i < 10; ++i) Fill(mask, "Layer", 0, 0, kWidth, kHeight, Color{1, 1, 1, 0.2f});
    // A small opaque fill and a later sibling of the mask: it must land on top of the ten large
    // layers, so drawing order has to hold between fills of different sizes.
    Fill(canvas, "Cover", 0, 0, 30, 30, Color{0, 0, 1, 1});
    Draw();
    // 1 - 0.8^10 of white over black, rounded at each layer.
    EXPECT_TRUE(Near(Pixel(75, 50), {228, 228, 228, 255}, 4));
    EXPECT_TRUE(Near(Pixel(149, 99), {228, 228, 228, 255}, 4));
    EXPECT_TRUE(Near(Pixel(150, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(10, 10), kBlue));
}

TEST_F(SdlRendererTest, ANewScreenSizeDrawsAtThatSize) {
    engine::Node* canvas = MakeCanvas("Canvas");
    Fill(canvas, "Red", 0, 0, 50, 50, Color{1, 0, 0, 1});
    Draw();
    // The size changes after a frame has been drawn, so the renderer has to replace a target
    // already in use. Green ends exactly at the new corner, 220 + 80 = 300 and 90 + 60 = 150,
    // making (299, 149) the last pixel. Red must stay unscaled at the origin.
    engine::Screen::SetResolution(300, 150);
    Fill(canvas, "Green", 220, 90, 80, 60, Color{0, 1, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(10, 10), kRed));
    EXPECT_TRUE(Near(Pixel(299, 149), kGreen));
    EXPECT_TRUE(Near(Pixel(150, 75), kBlack));
    auto path = rt.DataPath() / "resized.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    auto shot = engine::Texture2D::FromPng(
        "resized", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    // The saved file must take the new size as well, not the one of the first frame.
    EXPECT_EQ(shot->Width(), 300);
    EXPECT_EQ(shot->Height(), 150);
}
