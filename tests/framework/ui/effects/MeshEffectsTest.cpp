/*
 * Feeds small hand-made meshes to the UI effects that recolour, outline, space or add geometry,
 * and compares the vertices that come out. Most tests work on triangle streams, six vertices to a
 * quad: AddGlyph builds them, HelperOf and Apply pass them through an effect, and StreamOf reads a
 * finished mesh back. The letter spacing tests let a real label lay out its text instead, with the
 * effect on and off. The shine tests check a generated band and the masked nodes around it, and
 * the last two check the object pools.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/effects/BestFitOutline.h"
#include "framework/ui/effects/BlendColor.h"
#include "framework/ui/effects/GradientAlpha.h"
#include "framework/ui/effects/GradientColor.h"
#include "framework/ui/effects/LetterSpacing.h"
#include "framework/ui/effects/NicerOutline.h"
#include "framework/ui/effects/ShineEffect.h"
#include "framework/ui/effects/ShineEffector.h"
#include "framework/ui/effects/UiEffectListPool.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex::UI;
using engine::Color32;
using engine::Node;
using engine::UIVertex;
using Stream = std::vector<UIVertex>;

namespace {

// One glyph quad as a triangle stream: corners bottom-left, top-left, top-right, bottom-right.
void AddGlyph(Stream& s, float x0, float y0, float x1, float y1, Color32 c = {255, 255, 255, 255}) {
    // The order of pushing fixes the indices the tests use: within a glyph 0 and 5 are bottom
    // left, 1 is top left, 2 and 3 top right and 4 bottom right. Glyph g starts at 6 * g.
    UIVertex bl, tl, tr, br;
    bl.position = {x0, y0, 0};
    tl.position = {x0, y1, 0};
    tr.position = {x1, y1, 0};
    br.position = {x1, y0, 0};
    for (UIVertex* v : {&bl, &tl, &tr, &br}) v->color = c;
    for (const UIVertex& v : {bl, tl, tr, tr, br, bl}) s.push_back(v);
}

Stream StreamOf(const engine::Mesh& mesh) {
    Stream s;
    // Unrolls the indexed triangles, so vertices shared by two triangles appear twice and the
    // result compares directly with a stream from AddGlyph.
    engine::VertexHelper(mesh).GetUIVertexStream(s);
    return s;
}

engine::VertexHelper HelperOf(const Stream& s) {
    engine::VertexHelper vh;
    vh.AddUIVertexTriangleStream(s);
    return vh;
}

class MeshEffectsTest : public ::testing::Test {
protected:
    template <class E>
    E* Effect() {
        // Each call makes a node of its own, so effects from two calls never act on the same
        // graphic. The node owns the effect.
        Node* n = Node::Create("Graphic");
        n->AddComponent<engine::Image>();
        return n->AddComponent<E>();
    }
    // Runs the effect's vertex-helper entry on the stream, returning the resulting stream.
    template <class E>
    static Stream Apply(E* effect, const Stream& in) {
        // Works on a helper built from the input, which stays as it was and can be compared with
        // the result.
        engine::VertexHelper vh = HelperOf(in);
        effect->ModifyMesh(vh);
        Stream out;
        vh.GetUIVertexStream(out);
        return out;
    }

    tarvik_test::TestRuntime rt;
};

TEST_F(MeshEffectsTest, BlendColorModesNeverChangeAlpha) {
    // Worked on a channel of 200: adding 0.5 overflows and is held at 255, multiplying by 0.5
    // gives 100, and subtracting 0.2 takes off 51 and leaves 149, while subtracting 1 stops at 0.
    // The alpha of the effect colour varies between cases, yet the vertex keeps its 128.
    struct Case {
        BlendColor::BlendModeType mode;
        engine::Color color;
        Color32 expected;
    };
    const Color32 vertex{200, 200, 200, 128};
    const Case cases[] = {
        {BlendColor::BlendModeType::Additive, {0.5f, 0.5f, 0.5f, 0}, {255, 255, 255, 128}},
        {BlendColor::BlendModeType::Multiply, {0.5f, 1, 0, 1}, {100, 200, 0, 128}},
        {BlendColor::BlendModeType::Subtractive, {1, 0.2f, 0, 1}, {0, 149, 200, 128}},
        {BlendColor::BlendModeType::Override, {1, 0, 0, 0}, {255, 0, 0, 128}},
    };
    auto* blend = Effect<BlendColor>();
    for (const Case& c : cases) {
        blend->SetBlendMode(c.mode);
        blend->SetColor(c.color);
        Stream s;
        AddGlyph(s, 0, 0, 10, 10, vertex);
        Stream out = Apply(blend, s);
        ASSERT_EQ(out.size(), 6u);
        for (const UIVertex& v : out) EXPECT_EQ(v.color, c.expected) << static_cast<int>(c.mode);
    }
    // Switched off, the stream passes as it is.
    blend->SetEnabled(false);
    Stream s;
    AddGlyph(s, 0, 0, 10, 10, vertex);
    EXPECT_EQ(Apply(blend, s), s);
}

TEST_F(MeshEffectsTest, GradientColorSpansTheLabelOrEachGlyph) {
    // Three glyphs of different heights: one gradient over 0..20, or one per glyph.
    Stream s;
    // Heights run from 0 to 20 over the whole label. The top of the first glyph at 10 is half way,
    // where 127.5 rounds to 128; the bottom of the third at 5 is a quarter, giving 255 * 0.75 =
    // 191.
    AddGlyph(s, 0, 0, 10, 10);
    AddGlyph(s, 10, 0, 20, 20);
    AddGlyph(s, 20, 5, 30, 15);
    auto* gradient = Effect<GradientColor>();
    gradient->SetColorTop(engine::Color::Red());
    gradient->SetColorBottom(engine::Color::White());

    Stream whole = Apply(gradient, s);
    ASSERT_EQ(whole.size(), 18u);
    EXPECT_EQ(whole[0].color, (Color32{255, 255, 255, 255}));   // glyph 0 bottom
    EXPECT_EQ(whole[1].color, (Color32{255, 128, 128, 255}));   // glyph 0 top, half way
    EXPECT_EQ(whole[7].color, (Color32{255, 0, 0, 255}));       // glyph 1 top
    EXPECT_EQ(whole[12].color, (Color32{255, 191, 191, 255}));  // glyph 2 bottom, a quarter

    // Each glyph now spans the full gradient between its own bottom and top, whatever its height.
    gradient->SetSplitTextGradient(true);
    Stream split = Apply(gradient, s);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(split[g * 6 + 0].color, (Color32{255, 255, 255, 255})) << g;
        EXPECT_EQ(split[g * 6 + 1].color, (Color32{255, 0, 0, 255})) << g;
    }
}

TEST_F(MeshEffectsTest, GradientOverAFlatMeshUsesOnlyTheOffset) {
    Stream s;
    // Top and bottom coincide, so there is no height to divide by. The position counts as 0, the
    // bottom colour, and the offset alone moves it: 0.5 gives the middle grey.
    AddGlyph(s, 0, 5, 10, 5);  // zero height
    auto* gradient = Effect<GradientColor>();
    gradient->SetColorTop(engine::Color::Black());
    gradient->SetColorBottom(engine::Color::White());
    for (const UIVertex& v : Apply(gradient, s)) EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));
    gradient->SetGradientOffsetVertical(0.5f);
    for (const UIVertex& v : Apply(gradient, s)) EXPECT_EQ(v.color, (Color32{128, 128, 128, 255}));
    // Offsets are held to a limit of 1.
    gradient->SetGradientOffsetVertical(3);
    EXPECT_EQ(gradient->GradientOffsetVertical(), 1);
}

TEST_F(MeshEffectsTest, GradientAlphaFadesTheTopAndLeavesColours) {
    Stream s;
    AddGlyph(s, 0, 0, 10, 10, {10, 20, 30, 255});
    auto* alpha = Effect<GradientAlpha>();
    alpha->SetAlphaTop(0);
    Stream out = Apply(alpha, s);
    EXPECT_EQ(out[0].color, (Color32{10, 20, 30, 255}));  // bottom
    EXPECT_EQ(out[1].color, (Color32{10, 20, 30, 0}));    // top
    // Alpha is held to a minimum of 0.
    alpha->SetAlphaTop(-2);
    EXPECT_EQ(alpha->AlphaTop(), 0);
    // The top alpha is still 0, so just the bottom corners can show the fade to the right. 255 *
    // 0.5 = 127.5 is cut to 127 here, whereas the colour gradient rounds up.
    alpha->SetAlphaRight(0.5f);
    out = Apply(alpha, s);
    EXPECT_EQ(out[5].color.a, 255);  // bottom left
    EXPECT_EQ(out[4].color.a, 127);  // bottom right: half, truncated
}

TEST_F(MeshEffectsTest, NicerOutlineDrawsEightShadowsUnderTheGlyph) {
    Stream s;
    AddGlyph(s, 0, 0, 10, 10, {255, 255, 255, 200});
    auto* outline = Effect<NicerOutline>();
    outline->SetEffectDistance({2, 3});
    Stream out = Apply(outline, s);
    // Eight shadows of six vertices, then the six of the glyph itself.
    ASSERT_EQ(out.size(), 54u);
    // The order in which the shadows are written: the four diagonals first, then the four straight
    // directions.
    const engine::Vector2 offsets[] = {{2, 3}, {2, -3}, {-2, 3}, {-2, -3},
                                       {2, 0}, {-2, 0}, {0, 3},  {0, -3}};
    // Effect colour black at alpha 0.5 (128), times the vertex alpha 200 / 255.
    const Color32 shadow{0, 0, 0, static_cast<std::uint8_t>(128 * 200 / 255)};
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 6; ++i) {
            const UIVertex& v = out[k * 6 + i];
            EXPECT_FLOAT_EQ(v.position.x, s[i].position.x + offsets[k].x) << k;
            EXPECT_FLOAT_EQ(v.position.y, s[i].position.y + offsets[k].y) << k;
            EXPECT_EQ(v.color, shadow) << k;
        }
    // The glyph comes last in the stream, so it is drawn over its shadows, and it must be
    // unchanged.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[48 + i], s[i]);

    outline->SetUseGraphicAlpha(false);
    // Without the graphic's alpha the shadow keeps its own 128 instead of 128 * 200 / 255 = 100.
    EXPECT_EQ(Apply(outline, s)[0].color.a, 128);
}

TEST_F(MeshEffectsTest, OutlineDistanceIsClampedAndScaledForBestFit) {
    auto* outline = Effect<NicerOutline>();
    // Each axis is limited by itself to the range from -600 to 600, keeping its sign.
    outline->SetEffectDistance({1000, -2});
    EXPECT_EQ(outline->EffectDistance(), (engine::Vector2{600, -2}));
    outline->SetEffectDistance({-700, 700});
    EXPECT_EQ(outline->EffectDistance(), (engine::Vector2{-600, 600}));

    Node* n = Node::Create("Label");
    auto* text = n->AddComponent<engine::Text>();
    text->SetText("abc");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(41);
    // The label has to be laid out before it can tell which size best fit has chosen.
    text->UpdateGeometry();
    // The divisor is the largest size less one, 41 - 1 = 40, as in the effect.
    const float ratio = text->FontSizeUsedForBestFit() / 40.0f;
    ASSERT_GT(ratio, 0);
    auto* scaled = n->AddComponent<NicerOutline>();
    scaled->SetEffectDistance({4, 0});
    Stream s;
    AddGlyph(s, 0, 0, 10, 10);
    Stream out = Apply(scaled, s);
    // The glyph starts at x 0, so the first shadow vertex shows the scaled distance alone.
    EXPECT_FLOAT_EQ(out[0].position.x, 4 * ratio);

    // A largest size of 1 must not send the outline to infinity.
    text->SetResizeTextMaxSize(1);
    // A largest size of 1 makes that divisor 0.
    out = Apply(scaled, s);
    EXPECT_TRUE(std::isfinite(out[0].position.x));
}

TEST_F(MeshEffectsTest, BestFitOutlineWholeMeshMakesFourShadows) {
    Stream s;
    AddGlyph(s, 0, 0, 10, 10);
    engine::Mesh mesh;
    HelperOf(s).FillMesh(mesh);
    auto* outline = Effect<BestFitOutline>();
    outline->SetEffectDistance({1, 1});
    outline->ModifyMesh(mesh);
    Stream out = StreamOf(mesh);
    // Four shadows and the glyph, five times six vertices. The fourth shadow starts at index 18
    // and the glyph at 24.
    ASSERT_EQ(out.size(), 30u);
    EXPECT_FLOAT_EQ(out[0].position.x, s[0].position.x + 1);
    EXPECT_FLOAT_EQ(out[18].position.y, s[0].position.y - 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[24 + i], s[i]);
    // The vertex-helper entry is the plain single shadow.
    EXPECT_EQ(Apply(outline, s).size(), 12u);
}

// Spacing is a percentage of the font size for each gap: 10 at size 20 moves neighbours 2 units
// further apart.
class LetterSpacingTest : public MeshEffectsTest {
protected:
    void SetUp() override {
        node = Node::Create("Label");
        text = node->AddComponent<engine::Text>();
        text->SetFontSize(20);
        spacing = node->AddComponent<LetterSpacing>();
    }
    // The glyphs' x shift against the label drawn without spacing.
    std::vector<float> Offsets() {
        // The label is drawn once with the effect off and once with it on, so the difference is
        // the shift from the effect and does not depend on the font's own widths.
        spacing->SetEnabled(false);
        text->UpdateGeometry();
        Stream plain = StreamOf(text->GetMesh());
        spacing->SetEnabled(true);
        text->UpdateGeometry();
        Stream spaced = StreamOf(text->GetMesh());
        EXPECT_EQ(plain.size(), spaced.size());
        std::vector<float> out;
        for (std::size_t g = 0; g * 6 < spaced.size(); ++g) {
            const float dx = spaced[g * 6].position.x - plain[g * 6].position.x;
            // The six vertices of a glyph must move by the same amount, or the letter would be
            // stretched.
            for (std::size_t k = 1; k < 6; ++k)
                EXPECT_FLOAT_EQ(spaced[g * 6 + k].position.x - plain[g * 6 + k].position.x, dx);
            out.push_back(dx);
        }
        return out;
    }
    Node* node = nullptr;
    engine::Text* text = nullptr;
    LetterSpacing* spacing = nullptr;
};

TEST_F(LetterSpacingTest, CentredLineSpreadsAroundItsMiddle) {
    text->SetText("abc");
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    spacing->SetSpacing(10);
    EXPECT_EQ(Offsets(), (std::vector<float>{-2, 0, 2}));
}

TEST_F(LetterSpacingTest, EachLineAlignsOnItsOwnAndLineFeedsKeepTheirQuads) {
    spacing->SetSpacing(10);
    // The line feed has a quad of its own at index 2. It does not move, but it has to be counted,
    // or the letters after it would take their neighbour's shift.
    text->SetText("ab\ncde");
    text->SetAlignment(engine::TextAnchor::UpperRight);
    // a b (feed) c d e: right alignment shifts each line by its own length.
    EXPECT_EQ(Offsets(), (std::vector<float>{-2, 0, 0, -4, -2, 0}));
    text->SetAlignment(engine::TextAnchor::LowerLeft);
    // Left alignment starts each line at 0 again, so c stays in place and d and e move by 2 and 4.
    EXPECT_EQ(Offsets(), (std::vector<float>{0, 2, 0, 0, 2, 4}));
}

TEST_F(LetterSpacingTest, ApplyingTwiceDoesNotAccumulate) {
    text->SetText("abc");
    spacing->SetSpacing(50);
    text->UpdateGeometry();
    Stream first = StreamOf(text->GetMesh());
    text->UpdateGeometry();
    // Each update starts from the label's own layout, not from the mesh that was already spaced.
    EXPECT_EQ(StreamOf(text->GetMesh()), first);
}

TEST_F(LetterSpacingTest, MoreCharactersThanQuadsLeavesTheMesh) {
    text->SetText("abc");
    spacing->SetSpacing(10);
    // Three letters need 18 vertices and the mesh has six. The effect must not reach past the end,
    // and it leaves the one quad where it was.
    Stream one;
    AddGlyph(one, 0, 0, 10, 10);
    EXPECT_EQ(Apply(spacing, one), one);
}

TEST(LetterSpacingWithoutText, WarnsAndLeavesTheMesh) {
    tarvik_test::TestRuntime rt;
    tarvik_test::LogCapture log;
    Node* n = Node::Create("Image");
    n->AddComponent<engine::Image>();
    auto* spacing = n->AddComponent<LetterSpacing>();
    // The spacing is not zero, so the unchanged mesh comes from the missing label and not from
    // having nothing to do.
    spacing->SetSpacing(10);
    Stream s;
    AddGlyph(s, 0, 0, 10, 10);
    engine::VertexHelper vh = HelperOf(s);
    spacing->ModifyMesh(vh);
    Stream out;
    vh.GetUIVertexStream(out);
    EXPECT_EQ(out, s);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0], "LetterSpacing: Missing Text component");
}

TEST_F(MeshEffectsTest, ShineBandSpansTheRectWithFadingEdges) {
    Node* n = Node::Create("Shine");
    auto* rect = n->GetOrAddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 40});  // centred on its pivot: y from -20 to 20
    auto* shine = n->AddComponent<ShineEffect>();
    shine->SetColor({1, 1, 1, 0.5f});
    shine->SetYoffset(0);
    shine->UpdateGeometry();
    const engine::Mesh& mesh = shine->GetMesh();
    // Four rows of two vertices. The outer rows lie on the edges of the rect and are transparent;
    // the inner rows at -5 and 5 carry the colour, whose alpha 127.5 is cut to 127.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    const float ys[] = {-20, -5, 5, 20};
    for (int row = 0; row < 4; ++row) {
        const UIVertex& l = mesh.vertices[row * 2];
        const UIVertex& r = mesh.vertices[row * 2 + 1];
        // The band reaches 100 to either side, twice the width of the rect.
        EXPECT_FLOAT_EQ(l.position.x, -100);
        EXPECT_FLOAT_EQ(r.position.x, 100);
        EXPECT_FLOAT_EQ(l.position.y, ys[row]);
        const std::uint8_t a = (row == 0 || row == 3) ? 0 : 127;
        EXPECT_EQ(l.color.a, a) << row;
    }
    EXPECT_EQ(mesh.triangles,
              (std::vector<int>{0, 1, 2, 2, 3, 1, 2, 3, 4, 4, 5, 3, 4, 5, 6, 6, 7, 5}));

    // Yoffset 1 moves the band up by twice the rect height.
    shine->SetYoffset(1);
    // The setter just marks the vertices as dirty; the mesh moves with the next update of the
    // geometry.
    EXPECT_TRUE(shine->VerticesDirty());
    shine->UpdateGeometry();
    EXPECT_FLOAT_EQ(shine->GetMesh().vertices[0].position.y, -20 + 80);
}

TEST_F(MeshEffectsTest, TriangulateMakesAQuadStripWithinTheVertices) {
    engine::VertexHelper vh;
    for (int i = 0; i < 8; ++i) vh.AddVert(engine::Vector3{0, 0, 0}, {}, engine::Vector2{0, 0});
    ShineEffect::Triangulate(vh);
    // Eight vertices are four rows with three quads between them, at six indices each.
    EXPECT_EQ(vh.CurrentIndexCount(), 18);
    engine::VertexHelper small;
    // Two rows leave room for a single quad. The count has to follow the vertices, as a fixed
    // three quads would point past the fourth vertex.
    for (int i = 0; i < 4; ++i) small.AddVert(engine::Vector3{0, 0, 0}, {}, engine::Vector2{0, 0});
    EXPECT_NO_THROW(ShineEffect::Triangulate(small));
    EXPECT_EQ(small.CurrentIndexCount(), 6);
}

TEST_F(MeshEffectsTest, ShineEffectorBuildsAMaskedBandAndHidesItOutside) {
    Node* button = Node::Create("Button");
    auto* image = button->AddComponent<engine::Image>();
    image->SetSprite("btn_common", {200, 80});
    image->SetType(engine::Image::Type::Sliced);
    Node::Create("Label", button);
    // Adding the component builds the nodes at once, so they can be checked without a frame in
    // between.
    auto* effector = button->AddComponent<ShineEffector>();

    ASSERT_TRUE(effector->effectRoot);
    Node* root = effector->effectRoot.Get();
    EXPECT_EQ(root->Name(), "ShineEffect");
    // First among the children although the label was there before, so the band is drawn beneath
    // the label.
    EXPECT_EQ(button->GetChild(0), root);
    // The mask takes over the sprite and image type of the button, so the band is cut to the
    // button's shape; the mask's own picture stays hidden.
    EXPECT_EQ(root->GetComponent<engine::Image>()->Sprite(), "btn_common");
    EXPECT_EQ(root->GetComponent<engine::Image>()->GetType(), engine::Image::Type::Sliced);
    EXPECT_FALSE(root->GetComponent<engine::Mask>()->ShowMaskGraphic());
    ASSERT_TRUE(effector->effector);
    Node* band = effector->effector->GetNode();
    EXPECT_EQ(band->Name(), "effector");
    EXPECT_EQ(band->Parent(), root);
    // A tilt of -8 degrees, read back as 360 - 8.
    EXPECT_NEAR(band->LocalEulerAngles().z, 352, 1e-3);
    EXPECT_FLOAT_EQ(effector->effector->Width(), 0.5f);
    EXPECT_FALSE(root->ActiveSelf());  // starts at -1

    // The band shows for offsets between -1 and 1 and is hidden at both ends, so it costs no
    // drawing while it is outside the button.
    effector->SetYOffset(0);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(effector->effector->Yoffset(), 0);
    effector->SetYOffset(1);
    EXPECT_FALSE(root->ActiveSelf());
    effector->SetYOffset(0.5f);
    EXPECT_TRUE(root->ActiveSelf());

    // Enabled again: the band is not built twice.
    effector->SetEnabled(false);
    effector->SetEnabled(true);
    // The label and the one effect root.
    EXPECT_EQ(button->ChildCount(), 2u);

    // This reference turns empty when its node is destroyed, which shows that the effector takes
    // its nodes with it. The destruction is complete after the next frame.
    engine::Ref<Node> rootRef(root);
    engine::Destroy(effector);
    rt.Step();
    EXPECT_FALSE(rootRef);
}

TEST(UiEffectPools, ObjectPoolCountsAndReusesReleasedObjects) {
    int gets = 0;
    // The first callback runs on each Get and the second on each Release. The mark of -1 makes a
    // released object recognisable.
    UiEffectObjectPool<std::vector<int>> pool([&](std::vector<int>&) { ++gets; },
                                              [](std::vector<int>& v) { v.push_back(-1); });
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 2);
    EXPECT_EQ(pool.CountInactive(), 0);
    // Remembered before ownership moves to the pool, to compare with the object that comes out
    // next.
    std::vector<int>* released = a.get();
    pool.Release(std::move(a));
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    auto c = pool.Get();
    EXPECT_EQ(c.get(), released);
    // The pool does not clean the object itself; what the release callback left in it is still
    // there.
    EXPECT_EQ(*c, std::vector<int>{-1});
    EXPECT_EQ(gets, 3);
    // Still two, because the third Get reused an object and the total counts objects created.
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_THROW(pool.Release(nullptr), std::invalid_argument);
}

TEST(UiEffectPools, ListPoolHandsBackEmptyLists) {
    auto list = UiEffectListPool<int>::Get();
    list->assign({1, 2, 3});
    // Releasing moves the pointer and not the list, so the buffer keeps its address. Getting the
    // same address back shows that the list was emptied without giving up its memory.
    int* data = list->data();
    UiEffectListPool<int>::Release(std::move(list));
    auto again = UiEffectListPool<int>::Get();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);
    EXPECT_EQ(again->data(), data);
    UiEffectListPool<int>::Release(std::move(again));
}

}  // namespace
