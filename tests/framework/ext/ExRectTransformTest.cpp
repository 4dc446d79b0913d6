/*
 * Checks the rectangle helpers on a real node tree: corners and centres, moving a rectangle to the
 * pointer, changing its parent, and the screen scale. The fixture builds a runtime, a known screen
 * size, an overlay canvas and a centred panel, and the tests hang their own rectangles below these
 * through MakeRect. Expected positions are worked out by hand from anchors, pivot and size, or
 * found by projecting the result back to the screen. Screen size is changed by the fixture and by
 * the scale test, so the fixture's destructor sets it again after each test.
 */
#include "framework/ext/ExRectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ext/ArgumentErrors.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex;
using engine::Camera;
using engine::Canvas;
using engine::Node;
using engine::RectTransform;
using engine::RenderMode;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

namespace {

// The label is printed on failure, which tells table rows apart when the same check runs in a
// loop.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

// A 1000 x 500 screen with an overlay canvas centred on it, and a 400 x 200 panel at its centre.
class RectTransformHelpersTest : public ::testing::Test {
protected:
    // The runtime member is already built when this body runs, so nodes can be created here. The
    // screen size is set first because the expected positions assume a canvas centred at (500,
    // 250).
    RectTransformHelpersTest() {
        Screen::SetResolution(1000, 500);
        canvas = Node::Create("Canvas")->AddComponent<Canvas>();
        panel = MakeRect("Panel", canvas->GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                         {400, 200}, {0, 0});
    }
    // This body runs before the members are destroyed, so the runtime still exists when the size
    // is set.
    ~RectTransformHelpersTest() override { Screen::SetResolution(1136, 640); }

    // The size is a size delta: the full size when both anchors coincide, but a difference from
    // the parent's extent when they are apart. The anchored position goes in last, once the
    // anchors and pivot it is measured from are in place.
    static RectTransform* MakeRect(const std::string& name, Node* parent, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 pivot, Vector2 size,
                                   Vector2 anchored) {
        auto* r = Node::Create(name, parent)->AddComponent<RectTransform>();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetPivot(pivot);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(anchored);
        return r;
    }

    // A camera at (0, 0, -10) looking along +z.
    static Camera* MakeCamera(bool orthographic) {
        Node* n = Node::Create("Camera");
        auto* cam = n->AddComponent<Camera>();
        cam->orthographic = orthographic;
        n->SetPosition({0, 0, -10});
        return cam;
    }

    // Declared first among the members, so it is built before the constructor body creates nodes
    // and outlives that body's work.
    tarvik_test::TestRuntime rt;
    Canvas* canvas;
    RectTransform* panel;
};

TEST_F(RectTransformHelpersTest, CornersAndCentresFollowAnchorsPivotAndSize) {
    // Local corners are measured from the rectangle's own pivot. In the first stretched row the
    // size (-20, -40) shrinks the panel's 400 x 200 to 380 x 160, hence corners at 190 and 80
    // either side.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, size, anchored;
        Vector2 bottomLeft, topRight;  // local corners
        // This is the anchor point plus the anchored offset. For the row anchored at the panel's
        // bottom-left, (300, 150) + (5, 6) = (305, 156).
        Vector2 pivotWorld;            // where the rectangle's origin lands on the screen
    };
    // The panel spans (300, 150) to (700, 350) on the screen.
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100, 50},
         {0, 0},
         {-50, -25},
         {50, 25},
         {500, 250}},
        {"pivot bottom-left",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {0, 0},
         {0, 0},
         {100, 50},
         {500, 250}},
        {"pivot top-right, moved",
         {.5f, .5f},
         {.5f, .5f},
         {1, 1},
         {100, 50},
         {10, 20},
         {-100, -50},
         {0, 0},
         {510, 270}},
        {"anchored to the panel's bottom-left",
         {0, 0},
         {0, 0},
         {0, 0},
         {80, 40},
         {5, 6},
         {0, 0},
         {80, 40},
         {305, 156}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-20, -40},
         {0, 0},
         {-190, -80},
         {190, 80},
         {500, 250}},
        {"stretched across, pivot left",
         {0, .5f},
         {1, .5f},
         {0, .5f},
         {0, 30},
         {0, 0},
         {0, -15},
         {400, 15},
         {300, 250}},
    };
    for (const Case& c : cases) {
        // Rectangles from earlier rows stay under the panel; they do not disturb later ones, since
        // placement depends on the parent and not on siblings.
        RectTransform* r = MakeRect(c.name, panel->GetNode(), c.anchorMin, c.anchorMax, c.pivot,
                                    c.size, c.anchored);
        auto local = ExRectTransform::GetLocalCorners(r);
        // The corner order is bottom-left, top-left, top-right, bottom-right, and the world
        // corners below follow the same order.
        ExpectNear(local[0], {c.bottomLeft.x, c.bottomLeft.y, 0}, c.name);
        ExpectNear(local[1], {c.bottomLeft.x, c.topRight.y, 0}, c.name);
        ExpectNear(local[2], {c.topRight.x, c.topRight.y, 0}, c.name);
        ExpectNear(local[3], {c.topRight.x, c.bottomLeft.y, 0}, c.name);
        // The centre is (0, 0) only for a central pivot. With the pivot at the bottom-left of a
        // 100 x 50 rectangle it is (50, 25).
        Vector2 mid{(c.bottomLeft.x + c.topRight.x) / 2, (c.bottomLeft.y + c.topRight.y) / 2};
        ExpectNear(ExRectTransform::LocalCenterPosition(r), {mid.x, mid.y, 0}, c.name);

        auto world = ExRectTransform::GetWorldCorners(r);
        Vector2 o = c.pivotWorld;
        // Nothing here is scaled or rotated, so a world corner is simply the pivot's place plus
        // the local corner.
        ExpectNear(world[0], {o.x + c.bottomLeft.x, o.y + c.bottomLeft.y, 0}, c.name);
        ExpectNear(world[1], {o.x + c.bottomLeft.x, o.y + c.topRight.y, 0}, c.name);
        ExpectNear(world[2], {o.x + c.topRight.x, o.y + c.topRight.y, 0}, c.name);
        ExpectNear(world[3], {o.x + c.topRight.x, o.y + c.bottomLeft.y, 0}, c.name);
        ExpectNear(ExRectTransform::WorldCenterPosition(r), {o.x + mid.x, o.y + mid.y, 0}, c.name);
    }
}

TEST_F(RectTransformHelpersTest, WorldCentreIgnoresDepthAndFollowsParentScale) {
    // Bottom-left pivot at the screen's (10, 20), 20 x 40: spans (10, 20) to (30, 60).
    RectTransform* r = MakeRect("r", canvas->GetNode(), {0, 0}, {0, 0}, {0, 0}, {20, 40}, {10, 20});
    // An anchored position has only x and y, so the depth is set through the local position, with
    // x and y carried over unchanged.
    Vector3 lp = r->GetNode()->LocalPosition();
    r->GetNode()->SetLocalPosition({lp.x, lp.y, 7});
    ExpectNear(ExRectTransform::GetWorldCorners(r)[0], {10, 20, 7}, "corner keeps depth");
    // The midpoint of (10, 20) and (30, 60) is (20, 40), and z is reported as 0 although the
    // corners lie at 7.
    ExpectNear(ExRectTransform::WorldCenterPosition(r), {20, 40, 0}, "centre drops depth");

    // A doubled panel doubles its children's world extent about the panel's centre.
    panel->GetNode()->SetLocalScale({2, 2, 1});
    RectTransform* child =
        MakeRect("child", panel->GetNode(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10}, {5, 0});
    // The child's pivot lands at 500 + 2 * 5 = 510, and half its width, also doubled, adds 10
    // more. Vertically there is no offset, only the doubled half height of 10.
    ExpectNear(ExRectTransform::WorldCenterPosition(child), {500 + 20, 250 + 10, 0}, "scaled");
    // The local centre is measured from the child's own pivot, so neither its anchored offset of 5
    // nor the panel's scale shows in it.
    ExpectNear(ExRectTransform::LocalCenterPosition(child), {5, 5, 0}, "local is unscaled");
}

TEST_F(RectTransformHelpersTest, MissingRectanglesAreCallerErrors) {
    EXPECT_THROW(ExRectTransform::GetWorldCorners(nullptr), ArgumentNullError);
    EXPECT_THROW(ExRectTransform::LocalCenterPosition(nullptr), ArgumentNullError);
    RectTransform* r =
        MakeRect("gone", panel->GetNode(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 10}, {0, 0});
    // The pointer is still non-null after this, so the helper has to recognise a destroyed
    // rectangle as well as a null one.
    engine::DestroyImmediate(r->GetNode());
    EXPECT_THROW(ExRectTransform::WorldCenterPosition(r), ArgumentNullError);
    // The event keeps its default contents because the missing rectangle or canvas alone must
    // cause the error.
    engine::PointerEventData event;
    EXPECT_THROW(ExRectTransform::SetLocalPositionByPointerEventData(nullptr, event, canvas),
                 ArgumentNullError);
    EXPECT_THROW(ExRectTransform::SetLocalPositionByPointerEventData(panel, event, nullptr),
                 ArgumentNullError);
    EXPECT_THROW(ExRectTransform::SetParent(nullptr, panel->GetNode(), {}), ArgumentNullError);
    EXPECT_THROW(ExRectTransform::SetParent(panel, nullptr, {}), ArgumentNullError);
}

// The moved rectangle's pivot shows on the screen exactly under the pointer, on its own plane.
TEST_F(RectTransformHelpersTest, MovedToThePointerItLandsUnderThePointer) {
    struct Case {
        const char* name;
        RenderMode mode;
        bool withCamera, orthographic;
    };
    // The rows cover canvases with and without a camera and both projections, since the way from a
    // screen point to a world ray differs between them.
    const Case cases[] = {
        {"overlay", RenderMode::ScreenSpaceOverlay, false, true},
        {"overlay ignores a camera", RenderMode::ScreenSpaceOverlay, true, false},
        {"camera canvas, orthographic", RenderMode::ScreenSpaceCamera, true, true},
        {"camera canvas, perspective", RenderMode::ScreenSpaceCamera, true, false},
        {"camera canvas without its camera", RenderMode::ScreenSpaceCamera, false, true},
        {"world canvas, perspective", RenderMode::WorldSpace, true, false},
    };
    // Kept away from the screen's centre at (500, 250), so a rectangle that merely lands in the
    // middle cannot pass.
    const Vector2 pointer{640, 130};
    for (const Case& c : cases) {
        Camera* cam = c.withCamera ? MakeCamera(c.orthographic) : nullptr;
        Canvas* cv = Node::Create("Canvas")->AddComponent<Canvas>();
        cv->SetRenderMode(c.mode);
        if (cam) cv->SetWorldCamera(cam);
        cv->SetPlaneDistance(20);
        if (c.mode == RenderMode::WorldSpace) {
            // Off the origin and scaled, so a world point is not a local position.
            Node* n = cv->GetNode();
            n->SetPosition({3, -2, 15});
            n->SetLocalScale({0.01f, 0.01f, 0.01f});
        }
        // An offset and scaled parent means the world point must be converted into the parent's
        // space before it can be used as a local position.
        RectTransform* holder = MakeRect("Holder", cv->GetNode(), {.5f, .5f}, {.5f, .5f},
                                         {.5f, .5f}, {300, 300}, {-120, 40});
        holder->GetNode()->SetLocalScale({1.5f, 1.5f, 1});
        // Anchored to the holder's top-left, so local and anchored positions differ. That corner
        // is (-150, 150) from the holder's pivot, which makes the anchored (30, -30) a local
        // (-120, 120).
        RectTransform* r =
            MakeRect("Icon", holder->GetNode(), {0, 1}, {0, 1}, {.5f, .5f}, {50, 50}, {30, -30});
        Vector3 lp = r->GetNode()->LocalPosition();
        r->GetNode()->SetLocalPosition({lp.x, lp.y, 4});
        // Recorded before the move, so the check below can tell that the rectangle slid within its
        // plane and kept its world depth.
        float planeZ = r->GetNode()->Position().z;

        engine::PointerEventData event;
        event.position = pointer;
        ExRectTransform::SetLocalPositionByPointerEventData(r, event, cv);

        Vector3 world = r->GetNode()->Position();
        // Projects the moved pivot back through the canvas's own event camera, so one check serves
        // all the render modes.
        Vector2 onScreen =
            engine::RectTransformUtility::WorldToScreenPoint(cv->EventCamera(), world);
        EXPECT_NEAR(onScreen.x, pointer.x, 1e-2f) << c.name;
        EXPECT_NEAR(onScreen.y, pointer.y, 1e-2f) << c.name;
        EXPECT_NEAR(world.z, planeZ, 1e-3f) << c.name;
        EXPECT_NEAR(r->GetNode()->LocalPosition().z, 4, 1e-3f) << c.name;
        // The anchored position tells the same story as the local position.
        Vector3 moved = r->GetNode()->LocalPosition();
        // Writing the anchored position back must change nothing. If the move had updated only the
        // local position, a stale anchored value would pull the rectangle back here.
        Vector2 again = r->AnchoredPosition();
        r->SetAnchoredPosition(again);
        ExpectNear(r->GetNode()->LocalPosition(), moved, c.name);
    }
}

TEST_F(RectTransformHelpersTest, OverlayPointerMoveInTheParentsCoordinates) {
    // The panel's centre is the screen's (500, 250): a pointer at (530, 210) is (30, -40) there.
    RectTransform* r =
        MakeRect("r", panel->GetNode(), {0, 0}, {0, 0}, {.5f, .5f}, {10, 10}, {0, 0});
    engine::PointerEventData event;
    event.position = {530, 210};
    ExRectTransform::SetLocalPositionByPointerEventData(r, event, canvas);
    ExpectNear(r->GetNode()->LocalPosition(), {30, -40, 0}, "local position");
    // Moving again to the same point changes nothing.
    ExRectTransform::SetLocalPositionByPointerEventData(r, event, canvas);
    ExpectNear(r->GetNode()->LocalPosition(), {30, -40, 0}, "repeated");
}

TEST_F(RectTransformHelpersTest, PointerThatMissesThePlaneLeavesTheRectangleInPlace) {
    // Anchors and pivot are central, so the anchored (25, 35) is also the local position that must
    // survive.
    RectTransform* r =
        MakeRect("r", panel->GetNode(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 10}, {25, 35});
    engine::PointerEventData event;
    // Well away from the rectangle, so an unwanted move would show clearly in the checks.
    event.position = {900, 400};

    // Edge-on to the screen: the overlay ray runs along the plane.
    r->GetNode()->SetLocalEulerAngles({0, 90, 0});
    // Turned 90 degrees about y, the plane contains the viewing direction, so the ray and the
    // plane have no single meeting point.
    ExRectTransform::SetLocalPositionByPointerEventData(r, event, canvas);
    ExpectNear(r->GetNode()->LocalPosition(), {25, 35, 0}, "edge-on");

    // Behind the camera of a world canvas.
    Camera* cam = MakeCamera(false);
    Canvas* world = Node::Create("World")->AddComponent<Canvas>();
    world->SetRenderMode(RenderMode::WorldSpace);
    world->SetWorldCamera(cam);
    // The camera stands at z -10 and looks along +z, so this canvas is 40 units behind it. The
    // pointer's ray could reach the plane only by running backwards, which must not count as a
    // hit.
    world->GetNode()->SetPosition({0, 0, -50});
    RectTransform* behind =
        MakeRect("behind", world->GetNode(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {1, 1}, {2, 3});
    ExRectTransform::SetLocalPositionByPointerEventData(behind, event, world);
    ExpectNear(behind->GetNode()->LocalPosition(), {2, 3, 0}, "behind the camera");
}

TEST_F(RectTransformHelpersTest, SetParentKeepsWorldPlacementThenSetsAnchoredPosition) {
    RectTransform* a =
        MakeRect("A", canvas->GetNode(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 200}, {-200, 0});
    // B's top-right corner sits at (990, 490). Doubled, it is 600 x 200, which puts its
    // bottom-left corner at (390, 290).
    RectTransform* b =
        MakeRect("B", canvas->GetNode(), {1, 1}, {1, 1}, {1, 1}, {300, 100}, {-10, -10});
    b->GetNode()->SetLocalScale({2, 2, 1});
    RectTransform* icon =
        MakeRect("Icon", a->GetNode(), {0, 0}, {0, 0}, {.5f, .5f}, {40, 40}, {50, 50});
    Vector3 lp = icon->GetNode()->LocalPosition();
    // Gives the icon a depth of its own, so that losing z during the change of parent would be
    // noticed.
    icon->GetNode()->SetLocalPosition({lp.x, lp.y, 6});

    // Keeping a world scale of 1 under a parent scaled by 2 means the icon's local x and y scale
    // must drop to 0.5. The anchored position is applied after that, in B's units.
    ExRectTransform::SetParent(icon, b->GetNode(), {15, -5});

    EXPECT_EQ(icon->GetNode()->Parent(), b->GetNode());
    EXPECT_NEAR(icon->AnchoredPosition().x, 15, 1e-3f);
    EXPECT_NEAR(icon->AnchoredPosition().y, -5, 1e-3f);
    // World scale and depth survive the move; only the anchored position was asked to change.
    ExpectNear(icon->GetNode()->LossyScale(), {1, 1, 1}, "world scale");
    EXPECT_NEAR(icon->GetNode()->Position().z, 6, 1e-3f);
    // B's bottom-left anchor is its bottom-left corner: the icon sits 15, -5 from it, scaled.
    auto bCorners = ExRectTransform::GetWorldCorners(b);
    // The offset is in B's units, so it doubles in the world: the pivot ends at (390 + 30, 290 -
    // 10) = (420, 280).
    Vector3 pivot = icon->GetNode()->Position();
    EXPECT_NEAR(pivot.x, bCorners[0].x + 15 * 2, 1e-2f);
    EXPECT_NEAR(pivot.y, bCorners[0].y - 5 * 2, 1e-2f);

    Node* gone = Node::Create("gone", canvas->GetNode());
    engine::DestroyImmediate(gone);
    EXPECT_THROW(ExRectTransform::SetParent(icon, gone, {}), ArgumentNullError);
    // The refused call must leave the icon under B, so the new parent has to be checked before
    // anything is detached.
    EXPECT_EQ(icon->GetNode()->Parent(), b->GetNode());
}

TEST_F(RectTransformHelpersTest, ScreenScaleIsReferenceOverScreenPerAxis) {
    auto* scaler = canvas->GetNode()->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    struct Case {
        int width, height;
        Vector2 expected;
    };
    // Each axis is divided on its own, with no common factor: at 1000 x 500, 1080 / 1000 = 1.08
    // and 1920 / 500 = 3.84.
    const Case cases[] = {{540, 960, {2, 2}}, {1080, 1920, {1, 1}}, {1000, 500, {1.08f, 3.84f}}};
    for (const Case& c : cases) {
        // The size changes after the scaler is set up, so the scale must come from the screen as
        // it is at the call.
        Screen::SetResolution(c.width, c.height);
        Vector2 s = ExRectTransform::GetScreenScale(scaler);
        EXPECT_FLOAT_EQ(s.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(s.y, c.expected.y) << c.width << "x" << c.height;
    }
    // A missing scaler means no scaling and gives (1, 1), unlike the rectangle helpers above,
    // which throw on null.
    Vector2 none = ExRectTransform::GetScreenScale(nullptr);
    EXPECT_EQ(none.x, 1);
    EXPECT_EQ(none.y, 1);
}

}  // namespace
