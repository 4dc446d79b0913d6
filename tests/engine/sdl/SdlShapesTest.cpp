// Stencil mask shapes, the fade's cutout wipe, and what cameras draw in world space: lines,
// particles and sprites.
#include <gtest/gtest.h>

#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/sdl/SdlFixture.h"

using engine::Color;
using engine::Color32;
using engine::Vector3;
using tarvik_test::Near;
using tarvik_test::SdlScreen;

using namespace tarvik_test::colors;

namespace {

// A picture made in memory, one colour per column, rows all alike.
std::shared_ptr<engine::Texture2D> Columns(const std::string& name,
                                           const std::vector<Color32>& columns, int height = 4) {
    auto t = std::make_shared<engine::Texture2D>(static_cast<int>(columns.size()), height, name);
    for (int x = 0; x < static_cast<int>(columns.size()); ++x)
        for (int y = 0; y < height; ++y) t->SetPixel(x, y, columns[x]);
    t->Apply();
    return t;
}

using SdlMaskTest = SdlScreen;

TEST_F(SdlMaskTest, StencilMaskClipsToItsShapeAndKeepsWhatIsUnderIt) {
    // The left half of the picture is opaque, the right half clear.
    engine::SpriteLibrary::Current().Register(
        "half", Columns("half", {kWhite, kWhite, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    struct Row {
        const char* name;
        bool sprite;  // else a horizontally filled image without a sprite: its mesh is the shape
        bool showGraphic;
    };
    const Row rows[] = {
        {"picture alpha, graphic hidden", true, false},
        {"picture alpha, graphic shown", true, true},
        {"filled mesh, graphic hidden", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Node* canvas = MakeCanvas("Canvas");
        Fill(canvas, "White", 0, 0, kWidth, kHeight, Color{1, 1, 1, 1});
        engine::Node* node = Place(canvas, "Mask", 40, 20, 80, 60);
        auto* image = node->AddComponent<engine::Image>();
        image->SetColor(Color{0, 0, 1, 1});
        if (row.sprite) {
            image->SetSprite("half", {4, 4});
        } else {
            image->SetType(engine::Image::Type::Filled);
            image->SetFillMethod(engine::Image::FillMethod::Horizontal);
            image->SetFillAmount(0.5f);
        }
        node->AddComponent<engine::Mask>()->SetShowMaskGraphic(row.showGraphic);
        Fill(node, "Child", -40, -20, kWidth, kHeight, Color{1, 0, 0, 1});
        Draw();
        EXPECT_TRUE(Near(Pixel(50, 50), kRed));     // inside the shape
        EXPECT_TRUE(Near(Pixel(110, 50), kWhite));  // in the rectangle, outside the shape
        EXPECT_TRUE(Near(Pixel(20, 50), kWhite));   // outside the rectangle
        EXPECT_TRUE(Near(Pixel(50, 90), kWhite));
        rt->DestroyImmediate(canvas);
    }
}

TEST_F(SdlMaskTest, NestedStencilMasksIntersect) {
    engine::SpriteLibrary::Current().Register(
        "left", Columns("left", {kWhite, kWhite, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    engine::Node* canvas = MakeCanvas("Canvas");
    // Outer shape: x 0..80 (the left half of 0..160); inner: x 40..100 (filled 3/4 of 40..120).
    engine::Node* outer = Place(canvas, "Outer", 0, 0, 160, kHeight);
    outer->AddComponent<engine::Image>()->SetSprite("left", {4, 4});
    outer->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    engine::Node* inner = Place(outer, "Inner", 40, 0, 80, kHeight);
    auto* innerImage = inner->AddComponent<engine::Image>();
    innerImage->SetType(engine::Image::Type::Filled);
    innerImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    innerImage->SetFillAmount(0.75f);
    inner->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    Fill(inner, "Child", -40, 0, kWidth, kHeight, Color{1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(60, 50), kRed));    // in both shapes
    EXPECT_TRUE(Near(Pixel(20, 50), kBlack));  // in the outer shape only
    EXPECT_TRUE(Near(Pixel(90, 50), kBlack));  // in the inner shape only
    EXPECT_TRUE(Near(Pixel(130, 50), kBlack));
}

TEST_F(SdlMaskTest, ACanvasSortedUnderAStencilMaskShowsOnlyInsideItsShape) {
    engine::SpriteLibrary::Current().Register(
        "half", Columns("half", {kWhite, kWhite, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    engine::Node* canvas = MakeCanvas("Canvas");
    Fill(canvas, "White", 0, 0, kWidth, kHeight, Color{1, 1, 1, 1});
    engine::Node* node = Place(canvas, "Mask", 40, 20, 80, 60);
    node->AddComponent<engine::Image>()->SetSprite("half", {4, 4});
    node->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    engine::Node* nested = Place(node, "Nested", -40, -20, kWidth, kHeight);
    auto* sorted = nested->AddComponent<engine::Canvas>();
    sorted->SetOverrideSorting(true);
    sorted->SetSortingOrder(2);
    Fill(nested, "Child", 0, 0, kWidth, kHeight, Color{1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 50), kRed));     // inside the shape
    EXPECT_TRUE(Near(Pixel(110, 50), kWhite));  // in the rectangle, outside the shape
    EXPECT_TRUE(Near(Pixel(20, 50), kWhite));   // outside the rectangle
    // Without the mask the canvas covers the screen.
    node->GetComponent<engine::Mask>()->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(110, 50), kRed));
    EXPECT_TRUE(Near(Pixel(20, 50), kRed));
}

// What lies wholly under an opaque rectangle drawn later is left out; each row is a cover that
// does not hide the red under it where the check looks.
TEST_F(SdlMaskTest, OnlyWhatAnOpaqueCoverHidesIsLeftOut) {
    engine::SpriteLibrary::Current().Register(
        "half", Columns("half", {kWhite, kWhite, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    engine::SpriteLibrary::Current().Register("solid", Columns("solid", {kWhite, kWhite}));
    struct Row {
        const char* name;
        float coverAlpha, groupAlpha;
        const char* sprite;
        bool inStencil;       // the cover inside a mask showing the left half of the screen
        Color32 at150, at50;  // red under blue where the cover lets it through
    };
    const Color32 half{128, 0, 127, 255};
    const Row rows[] = {
        {"opaque", 1, 1, "", false, kBlue, kBlue},
        {"opaque picture", 1, 1, "solid", false, kBlue, kBlue},
        {"see-through colour", 0.5f, 1, "", false, half, half},
        {"see-through group", 1, 0.5f, "", false, half, half},
        {"picture with clear pixels", 1, 1, "half", false, kRed, kBlue},
        {"inside a stencil mask", 1, 1, "", true, kRed, kBlue},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Node* canvas = MakeCanvas("Canvas");
        Fill(canvas, "Under", 10, 10, 180, 80, Color{1, 0, 0, 1});
        engine::Node* parent = Place(canvas, "Group", 0, 0, kWidth, kHeight);
        parent->AddComponent<engine::CanvasGroup>()->SetAlpha(row.groupAlpha);
        if (row.inStencil) {
            parent->AddComponent<engine::Image>()->SetSprite("half", {4, 4});
            parent->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
        }
        engine::Image* cover =
            Fill(parent, "Cover", 0, 0, kWidth, kHeight, Color{0, 0, 1, row.coverAlpha});
        if (*row.sprite) cover->SetSprite(row.sprite);
        Draw();
        EXPECT_TRUE(Near(Pixel(150, 50), row.at150, 4));
        EXPECT_TRUE(Near(Pixel(50, 50), row.at50, 4));
        rt->DestroyImmediate(canvas);
    }
}

TEST_F(SdlMaskTest, FadeCoverIsWipedAwayAlongItsMask) {
    // Four bands of grey from dark to light across the screen.
    auto mask = Columns("wipe", {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, kWhite});
    struct Row {
        const char* name;
        float range;  // 1 covered, 0 clear
        bool covered[4];
    };
    const Row rows[] = {
        {"covered", 1, {true, true, true, true}},
        {"half way: the light bands open first", 0.5f, {true, true, false, false}},
        {"clear", 0, {false, false, false, false}},
    };
    engine::Node* canvas = MakeCanvas("Canvas");
    Fill(canvas, "White", 0, 0, kWidth, kHeight, Color{1, 1, 1, 1});
    auto* cover = Fill(canvas, "Fade", 0, 0, kWidth, kHeight, Color{0, 0, 0, 1});
    auto material = std::make_shared<engine::Material>("UI/FadeMask", "FadeTexture");
    material->SetTexture("_MaskTex", mask);
    cover->SetMaterial(material);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        material->SetFloat("_Range", 1.25f - row.range);
        Draw();
        for (int band = 0; band < 4; ++band) {
            SCOPED_TRACE(band);
            EXPECT_TRUE(Near(Pixel(25 + 50 * band, 50), row.covered[band] ? kBlack : kWhite, 40));
        }
    }
    // Without a mask picture the cover is the plain quad.
    material->SetTexture("_MaskTex", nullptr);
    Draw();
    EXPECT_TRUE(Near(Pixel(175, 50), kBlack));
}

// A camera over the 200 x 100 screen: one world unit is one pixel, the origin at its centre.
class SdlWorldTest : public SdlScreen {
protected:
    SdlWorldTest() {
        engine::Node* n = engine::Node::Create("Camera");
        n->SetLocalPosition({0, 0, -10});
        camera = n->AddComponent<engine::Camera>();
        camera->orthographicSize = kHeight / 2.0f;
        camera->backgroundColor = Color{0, 0, 0, 1};
    }
    engine::Camera* camera;
};

TEST_F(SdlWorldTest, LinesDrawTheirWidthAndBlendTheirColours) {
    auto* line = engine::Node::Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-60, 0, 0}, {60, 0, 0}});
    line->startWidth = line->endWidth = 10;
    line->startColor = Color{1, 0, 0, 1};
    line->endColor = Color{0, 0, 1, 1};
    Draw();
    EXPECT_TRUE(Near(Pixel(42, 50), kRed, 12));
    EXPECT_TRUE(Near(Pixel(158, 50), kBlue, 12));
    EXPECT_TRUE(Near(Pixel(100, 50), {128, 0, 128, 255}, 12));
    EXPECT_TRUE(Near(Pixel(100, 53), {128, 0, 128, 255}, 12));
    EXPECT_TRUE(Near(Pixel(100, 58), kBlack));  // beyond half the width
    EXPECT_TRUE(Near(Pixel(30, 50), kBlack));   // past the end
    // In the node's space when asked: the node moves the line up.
    line->useWorldSpace = false;
    line->GetNode()->SetLocalPosition({0, 30, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(100, 80), {128, 0, 128, 255}, 12));
    // A camera that does not see the node's layer leaves it out.
    camera->cullingMask = 0;
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 80), kBlack));
}

TEST_F(SdlWorldTest, ParticlesFlyOutFadeAndClear) {
    auto* ps = engine::Node::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    ps->rateOverTime = 10;
    ps->startLifetime = 1;
    ps->startSpeed = 30;
    ps->startSize = 6;
    ps->startColor = Color{0, 1, 0, 1};
    rt.StepFrames(30);  // half a second: five or six particles, one each tenth
    auto particles = ps->Particles();
    ASSERT_GE(particles.size(), 5u);
    ASSERT_LE(particles.size(), 6u);
    // Oldest first: farther out and fainter.
    float first = Vector3::Distance(particles.front().position, {});
    float last = Vector3::Distance(particles.back().position, {});
    EXPECT_NEAR(first, 30 * 0.5f, 1);
    EXPECT_LT(last, first);
    EXPECT_LT(particles.front().color.a, particles.back().color.a);
    // Each particle is drawn where it is.
    engine::Vector2 at = camera->WorldToScreenPoint(particles.back().position).XY();
    Color32 p = Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(p.g, 150);
    EXPECT_LT(p.r, 20);
    // The same time gives the same particles; a second later, past its lifetime, the first
    // ones are gone while new ones come.
    EXPECT_EQ(ps->Particles().size(), particles.size());
    rt.StepFrames(60);
    EXPECT_NEAR(static_cast<double>(ps->Particles().size()), 10, 1);
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->Particles().empty());
    Draw();
    int lit = 0;
    for (int x = 0; x < kWidth; x += 2)
        for (int y = 0; y < kHeight; y += 2) lit += Pixel(x, y).g > 0;
    EXPECT_EQ(lit, 0);
}

TEST_F(SdlWorldTest, WorldSpaceCanvasDrawsThroughTheCamera) {
    engine::Node* world = MakeCanvas("World");
    world->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    world->GetOrAddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
    world->SetLocalPosition({50, 0, 0});
    Fill(world, "Bar", 0, 0, 40, 20, Color{0, 1, 0, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(150, 35), kGreen));  // the canvas spans x 130..170, y 30..70
    EXPECT_TRUE(Near(Pixel(150, 60), kBlack));
    EXPECT_TRUE(Near(Pixel(125, 35), kBlack));
    camera->GetNode()->SetLocalPosition({20, 0, -10});  // the camera moves right
    Draw();
    EXPECT_TRUE(Near(Pixel(125, 35), kGreen));
}

TEST_F(SdlWorldTest, WhatACameraDrawsStaysInItsViewport) {
    camera->rect = {0, 0, 0.5f, 1};  // the left half: x 0..100, the origin at (50, 50)
    auto* line = engine::Node::Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-150, 0, 0}, {150, 0, 0}});
    line->startWidth = line->endWidth = 10;
    line->startColor = line->endColor = Color{1, 0, 0, 1};
    engine::Node* world = MakeCanvas("World");
    world->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    world->GetOrAddComponent<engine::RectTransform>()->SetSizeDelta({300, 20});
    world->SetLocalPosition({0, 30, 0});
    Fill(world, "Bar", 0, 0, 300, 20, Color{0, 1, 0, 1});
    engine::Node* overlay = MakeCanvas("Overlay");
    Fill(overlay, "Corner", 180, 0, 20, 20, Color{0, 0, 1, 1});
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 50), kRed));
    EXPECT_TRUE(Near(Pixel(99, 50), kRed));
    EXPECT_TRUE(Near(Pixel(101, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(150, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(50, 80), kGreen));
    EXPECT_TRUE(Near(Pixel(150, 80), kBlack));
    EXPECT_TRUE(Near(Pixel(190, 10), kBlue));  // overlays are not a camera's
}

TEST_F(SdlWorldTest, SpritesDrawInWorldSpaceFlippedAndSorted) {
    std::vector<std::uint8_t> png = tarvik_test::ReadSdlFixture("red_over_blue_4x4.png");
    ASSERT_FALSE(png.empty());
    engine::SpriteLibrary::Current().Register("figure", engine::Texture2D::FromPng("figure", png));
    engine::SpriteLibrary::Current().Register(
        "broken",
        std::make_shared<engine::Texture2D>("broken", 4, 4, std::vector<std::uint8_t>{1, 2, 3}));
    auto make = [](const char* name, const char* sprite, Vector3 at) {
        engine::Node* n = engine::Node::Create(name);
        n->SetLocalPosition(at);
        auto* s = n->AddComponent<engine::SpriteRenderer>();
        s->sprite = sprite;
        s->pixelsPerUnit = 0.1f;  // 4 pixels: 40 units
        return s;
    };
    auto* figure = make("Figure", "figure", {-50, 0, 0});
    auto* flipped = make("Flipped", "figure", {50, 0, 0});
    flipped->flipY = true;
    make("Broken", "broken", {0, 30, 0})->size = {10, 10};
    make("Unknown", "no_such_sprite", {0, -30, 0});
    Draw();
    EXPECT_TRUE(Near(Pixel(50, 60), kRed, 8));  // 40 x 40 centred on (-50, 0)
    EXPECT_TRUE(Near(Pixel(50, 40), kBlue, 8));
    EXPECT_TRUE(Near(Pixel(29, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(150, 60), kBlue, 8));
    EXPECT_TRUE(Near(Pixel(150, 40), kRed, 8));
    EXPECT_TRUE(Near(Pixel(100, 80), kMagenta));  // does not decode: the placeholder
    EXPECT_TRUE(Near(Pixel(100, 20), kBlack));    // no such sprite: nothing
    // A higher sorting order draws over a later sprite.
    figure->sortingOrder = 1;
    auto* over = make("Over", "figure", {-40, 0, 0});
    over->flipY = true;
    Draw();
    EXPECT_TRUE(Near(Pixel(55, 60), kRed, 8));
    over->sortingOrder = 2;
    Draw();
    EXPECT_TRUE(Near(Pixel(55, 60), kBlue, 8));
}

}  // namespace
