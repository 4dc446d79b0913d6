// Skeleton figures: each slot's region picture on its bone, in the world through the camera and
// inside a canvas.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/sdl/SdlFixture.h"

using engine::Color;
using engine::Color32;
using tarvik_test::Near;
using tarvik_test::SdlScreen;

using namespace tarvik_test::colors;

namespace {

// A body on the root and a hand on an arm bone turned a quarter, 10 units along: the hand's
// 20 x 10 picture stands 10 wide and 20 tall, and overlaps the body's right end.
constexpr const char* kFigure = R"({
  "name": "figure",
  "bones": [ {"name": "root"},
             {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 90} ],
  "slots": [ {"name": "body", "bone": "root", "color": [1, 0, 0, 1], "attachment": "box"},
             {"name": "hand", "bone": "arm", "color": [0, 0, 1, 1], "attachment": "box"},
             {"name": "ghost", "bone": "root", "attachment": "no_such_picture"} ],
  "animations": []
})";

class SdlSkeletonTest : public SdlScreen {
protected:
    SdlSkeletonTest() {
        auto box = std::make_shared<engine::Texture2D>(20, 10, "box");
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 10; ++y) box->SetPixel(x, y, kWhite);
        box->Apply();
        engine::SpriteLibrary::Current().Register("box", box);
        data = engine::SkeletonData::LoadFromJson(kFigure, "figure");
    }
    std::shared_ptr<const engine::SkeletonData> data;
};

TEST_F(SdlSkeletonTest, WorldFigureDrawsItsSlotsOnTheirBonesThroughTheCamera) {
    engine::Node* cam = engine::Node::Create("Camera");
    cam->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = kHeight / 2.0f;
    camera->backgroundColor = Color{0, 0, 0, 1};
    // The figure's root at screen (50, 50): the body spans x 40..60, y 45..55; the hand
    // x 55..65, y 40..60.
    engine::Node* n = engine::Node::Create("Figure");
    n->SetLocalPosition({-50, 0, 0});
    auto* figure = n->AddComponent<engine::SkeletonRenderer>();
    figure->SetSkeletonDataAsset(data);
    ASSERT_TRUE(figure->IsValid());
    Draw();
    EXPECT_TRUE(Near(Pixel(45, 50), kRed));
    EXPECT_TRUE(Near(Pixel(57, 50), kBlue));  // the later slot on top
    EXPECT_TRUE(Near(Pixel(62, 58), kBlue));  // turned: taller than wide
    EXPECT_TRUE(Near(Pixel(45, 58), kBlack));
    EXPECT_TRUE(Near(Pixel(68, 50), kBlack));
    // A cleared attachment and a moved bone show at once.
    figure->GetSkeleton()->SetAttachment("hand", "");
    figure->GetSkeleton()->FindBone("root")->SetX(100);
    Draw();
    EXPECT_TRUE(Near(Pixel(45, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(145, 50), kRed));
    EXPECT_TRUE(Near(Pixel(157, 58), kBlack));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SdlSkeletonTest, CanvasFigureTakesItsColourAndTheGroupsAlpha) {
    engine::Node* canvas = MakeCanvas("Canvas");
    engine::Node* group = Place(canvas, "Group", 0, 0, kWidth, kHeight);
    group->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::Node* n = Place(group, "Figure", 100, 50, 0, 0);
    auto* figure = n->AddComponent<engine::SkeletonGraphic>();
    figure->color = Color{1, 1, 0, 1};  // keeps red, blue goes dark
    figure->SetSkeletonDataAsset(data);
    figure->Initialize(true);
    ASSERT_TRUE(figure->IsValid());
    Draw();
    EXPECT_TRUE(Near(Pixel(95, 50), {128, 0, 0, 255}));
    // The hand, blue times yellow, at half over the body.
    EXPECT_TRUE(Near(Pixel(107, 50), {64, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(112, 50), kBlack));
    figure->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(95, 50), kBlack));
}

// Fitted to its frame, the figure is as large as the frame allows, on the frame's bottom and
// centred across; a later motion moves it at that scale rather than fitting it again.
TEST_F(SdlSkeletonTest, AFigureFittedToItsFrameFillsIt) {
    engine::Node* canvas = MakeCanvas("Canvas");
    // The figure spans 25 x 20 units (body x -10..10, hand x 5..15, y -10..10): four pixels a
    // unit fill the 100 x 80 frame at x 20..120, y 10..90, the root at (60, 50).
    engine::Node* n = Place(canvas, "Frame", 20, 10, 100, 80);
    auto* figure = n->AddComponent<engine::SkeletonGraphic>();
    figure->fitToFrame = true;
    figure->fitMargin = 0;
    figure->SetSkeletonDataAsset(data);
    figure->Initialize(true);
    Draw();
    EXPECT_TRUE(Near(Pixel(23, 50), kRed));    // the body's left end on the frame's edge
    EXPECT_TRUE(Near(Pixel(17, 50), kBlack));  // and nothing past it
    EXPECT_TRUE(Near(Pixel(117, 87), kBlue));  // the hand's top on the frame's top right
    EXPECT_TRUE(Near(Pixel(117, 93), kBlack));
    EXPECT_TRUE(Near(Pixel(50, 75), kBlack));  // above the body, left of the hand

    // The root five units on: twenty pixels, at the same scale.
    figure->GetSkeleton()->FindBone("root")->SetX(5);
    Draw();
    EXPECT_TRUE(Near(Pixel(37, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(43, 50), kRed));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
