/*
 * Checks the arithmetic behind RectTransform: anchors, pivot, size delta and anchored position go
 * in, and corners, local positions and rectangles come out. Several tests use plain nodes without
 * a canvas, so their numbers are units around the origin. The screen tests go the other way and
 * turn pixels on the fixture's 1000 x 500 screen into coordinates local to a box. Where a parent
 * or the screen is resized, the new result is read at once, with no frame stepped between.
 */
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using RectTransformTest = UiTest;

// The three checks are non-fatal, so one run reports each axis that is off.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheCorners) {
    Node* parent = Node::Create("Parent");
    auto* prt = parent->AddComponent<RectTransform>();
    prt->SetSizeDelta({400, 200});  // centred at the origin: x -200..200, y -100..100

    struct Case {
        // Inputs first, then the expected corners. An anchor of (1, 1) lies at (200, 100) on this
        // parent; in the last row the pivot, which is the top-right corner, sits 5 in from there
        // at (195, 95), and the size of 30 puts the opposite corner at (165, 65).
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector3 bottomLeft, topRight;
    };
    const Case cases[] = {
        // Point anchors at the centre, centred pivot.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 0}, {50, 25, 0}},
        // Pivot at the lower-left corner moves the rectangle up and right.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 0}, {110, 70, 0}},
        // Stretched over the parent with 10-unit insets.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 0}, {190, 90, 0}},
        // Anchored to the top-right corner.
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {165, 65, 0}, {195, 95, 0}},
    };
    for (const Case& c : cases) {
        Node* n = Node::Create("Child", parent);
        auto* r = n->AddComponent<RectTransform>();
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        // Under stretched anchors the size delta is added to the anchors' span: 400 - 20 = 380
        // wide in the third row, hence x -190..190.
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchored);
        auto w = r->GetWorldCorners();
        ExpectNear(w[0], c.bottomLeft);
        ExpectNear(w[2], c.topRight);
        EXPECT_NEAR(w[1].x, c.bottomLeft.x, 1e-3f);  // top-left
        EXPECT_NEAR(w[1].y, c.topRight.y, 1e-3f);
        EXPECT_NEAR(w[3].x, c.topRight.x, 1e-3f);  // bottom-right
        EXPECT_NEAR(w[3].y, c.bottomLeft.y, 1e-3f);
        DestroyImmediate(n);
    }
}

TEST_F(RectTransformTest, ChildKeepsAnchoredPositionWhenParentResizes) {
    Node* parent = Node::Create("Parent");
    auto* prt = parent->AddComponent<RectTransform>();
    prt->SetSizeDelta({200, 200});
    auto* child = Node::Create("Child", parent)->AddComponent<RectTransform>();
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-10, -10});
    // The anchor is the parent's right edge at 100, less 10.
    EXPECT_NEAR(child->GetNode()->LocalPosition().x, 90, 1e-4f);
    prt->SetSizeDelta({400, 200});
    // The edge is now at 200. Only the derived local position follows it; the stored anchored
    // position stays.
    EXPECT_NEAR(child->GetNode()->LocalPosition().x, 190, 1e-4f);
    EXPECT_EQ(child->AnchoredPosition(), Vector2(-10, -10));

    // Offsets are the corners relative to the anchors.
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    Rect r = child->GetRect();
    // Insets of 10 and 30 take 40 from the width; 20 and 40 take 60 from the height.
    EXPECT_NEAR(r.width, 400 - 40, 1e-3f);
    EXPECT_NEAR(r.height, 200 - 60, 1e-3f);
    EXPECT_NEAR(child->OffsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(child->OffsetMax().y, -40, 1e-3f);
}

TEST_F(RectTransformTest, ScreenToLocalWithAndWithoutAHit) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", canvas->GetNode(), {100, 0}, {100, 100});
    RectTransform& r = *box->GetRectTransform();
    // The overlay canvas puts its centre at the screen's centre (500, 250).
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {620, 260}, nullptr, local));
    // The box is centred at (600, 250) on screen, so the point lies (20, 10) from its middle.
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {620, 260}, nullptr));
    // A point off the rectangle still converts; it is just not contained.
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {100, 100}, nullptr, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {100, 100}, nullptr));

    // Turned edge-on, the rectangle's plane is parallel to the ray: no hit at all.
    box->GetNode()->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {600, 250}, nullptr, local));
    // The conversion before this one left (-500, -150) in local, so zero shows that a miss resets
    // the output.
    EXPECT_EQ(local, Vector2());
}

TEST_F(RectTransformTest, CameraCanvasMapsScreenPixelsOntoTheCameraPlane) {
    Node* camNode = Node::Create("Camera");
    auto* cam = camNode->AddComponent<Camera>();
    cam->orthographicSize = 5;
    camNode->SetPosition({0, 0, -10});
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    // The camera stands at z -10, so a distance of 10 puts the canvas plane at z 0.
    canvas->SetPlaneDistance(10);
    Image* box = MakeBox("Box", canvas->GetNode(), {0, 0}, {100, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box->GetRectTransform(),
                                                                         {525, 240}, cam, local));
    // A pixel is 0.02 world units here, yet the result is in canvas units: 525 - 500 = 25 and 240
    // - 250 = -10.
    EXPECT_NEAR(local.x, 25, 1e-2f);
    EXPECT_NEAR(local.y, -10, 1e-2f);
    // The canvas spans the camera's view: 10 world units high over 500 pixels.
    auto corners = canvas->GetNode()->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(corners[1].y - corners[0].y, 10, 1e-3f);
    EXPECT_NEAR(corners[0].z, 0, 1e-3f);
}

TEST_F(RectTransformTest, CanvasScalerExpandUsesTheSmallerRatio) {
    // The fixture's constructor sets 1000 x 500 again, so the next test does not inherit this
    // size.
    Screen::SetResolution(540, 960);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetNode()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    Rect r = canvas->GetNode()->GetComponent<RectTransform>()->GetRect();
    // The rectangle is in canvas units, screen pixels over the scale: 540 / 0.5 = 1080.
    EXPECT_FLOAT_EQ(r.width, 1080);
    EXPECT_FLOAT_EQ(r.height, 1920);
    Screen::SetResolution(1136, 640);
    scaler->SetReferenceResolution({1136, 640});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
}

TEST_F(RectTransformTest, InstantiatedCopyKeepsAnchoredPositionUnderANewParent) {
    Node* a = Node::Create("A");
    a->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    Node* b = Node::Create("B");
    b->AddComponent<RectTransform>()->SetSizeDelta({300, 300});
    auto* item = Node::Create("Item", a)->AddComponent<RectTransform>();
    item->SetAnchors({1, 1}, {1, 1});
    item->SetAnchoredPosition({-5, -5});
    Node* copy = Instantiate(item->GetNode(), b);
    auto* crt = copy->GetComponent<RectTransform>();
    EXPECT_EQ(crt->AnchoredPosition(), Vector2(-5, -5));
    // B's right edge is at 150, so the copy lands at 145; under A the same anchored position meant
    // 50 - 5 = 45.
    EXPECT_NEAR(copy->LocalPosition().x, 145, 1e-3f);
}

}  // namespace
}  // namespace ui_test
