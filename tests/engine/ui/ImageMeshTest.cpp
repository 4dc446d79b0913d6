// The meshes images and labels hand the renderer: nine slices, radial fills, text effects; and
// the sprite borders they slice by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using ImageMeshTest = UiTest;

std::set<float> Xs(const Mesh& mesh) {
    std::set<float> xs;
    for (auto& v : mesh.vertices) xs.insert(std::round(v.position.x * 100) / 100);
    return xs;
}

float Area(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        auto p = [&](int k) { return mesh.vertices[mesh.triangles[i + k]].position; };
        area += std::fabs((p(1).x - p(0).x) * (p(2).y - p(0).y) -
                          (p(2).x - p(0).x) * (p(1).y - p(0).y)) /
                2;
    }
    return area;
}

TEST_F(ImageMeshTest, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
    Node* c = MakeCanvas("Canvas")->GetNode();
    SpriteLibrary::Current().Register("Kit/panel", std::make_shared<Texture2D>(30, 20));
    SpriteLibrary::Current().SetBorder("Kit/panel", {10, 5, 6, 4});
    Image* image = MakeBox("Panel", c, {0, 0}, {100, 60});
    image->SetSprite("Kit/panel");
    image->SetType(Image::Type::Sliced);
    image->UpdateGeometry();
    const Mesh& mesh = image->GetMesh();
    EXPECT_EQ(mesh.vertices.size(), 9u * 4);
    EXPECT_EQ(Xs(mesh), (std::set<float>{-50, -40, 44, 50}));
    // The texture coordinates of the inner lines are the border's share of the picture.
    std::set<float> us, vs;
    for (auto& v : mesh.vertices) {
        us.insert(std::round(v.uv0.x * 1000) / 1000);
        vs.insert(std::round(v.uv0.y * 1000) / 1000);
    }
    EXPECT_EQ(us, (std::set<float>{0, 0.333f, 0.8f, 1}));
    EXPECT_EQ(vs, (std::set<float>{0, 0.25f, 0.8f, 1}));
    EXPECT_NEAR(Area(mesh), 100 * 60, 0.5f);

    // Narrower than its borders: they shrink in proportion, nothing folds over.
    image->GetRectTransform()->SetSizeDelta({8, 60});
    image->UpdateGeometry();
    EXPECT_EQ(Xs(image->GetMesh()), (std::set<float>{-4, 1, 4}));
    EXPECT_NEAR(Area(image->GetMesh()), 8 * 60, 0.5f);

    // A picture without a border, or a simple image, is one quad.
    for (auto [sprite, type] :
         {std::pair{"Kit/plain", Image::Type::Sliced}, {"Kit/panel", Image::Type::Simple}}) {
        SpriteLibrary::Current().Register("Kit/plain", std::make_shared<Texture2D>(30, 20));
        image->SetSprite(sprite);
        image->SetType(type);
        image->UpdateGeometry();
        EXPECT_EQ(image->GetMesh().vertices.size(), 4u) << sprite;
    }
}

TEST_F(ImageMeshTest, BorderManifestReadsWholeOrNotAtAll) {
    auto& sprites = SpriteLibrary::Current();
    sprites.LoadManifest(R"({"sprites": {"panel_window": {"border": [12, 10, 12, 14]},
        "icon_home": {}}})",
                         "Kit");
    EXPECT_EQ(sprites.Border("Kit/panel_window"), (SpriteBorder{12, 10, 12, 14}));
    EXPECT_TRUE(sprites.Border("Kit/icon_home").Empty());
    for (const char* bad : {
             R"({"sprites": {"a": {"border": [1, 2, 3, 4]}, "b": {"border": [1, 2, 3]}}})",
             R"({"sprites": {"a": {"border": [1, 2, 3, 4]}, "b": {"border": [1, -2, 3, 4]}}})",
             R"({"sprites": {"a": {"border": [1, 2, 3, 4]}, "b": {"border": [1, "2", 3, 4]}}})",
             R"({"sprites": []})",
             R"({"sprites": {"a": 3}})",
             R"({"sprites": {)",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(sprites.LoadManifest(bad, "Kit"), std::runtime_error);
        // Nothing of a failed manifest lands, and what was there stays.
        EXPECT_TRUE(sprites.Border("Kit/a").Empty());
        EXPECT_EQ(sprites.Border("Kit/panel_window"), (SpriteBorder{12, 10, 12, 14}));
    }
}

TEST_F(ImageMeshTest, KitManifestIsReadFromTheResourcesOnFirstUse) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("kit_manifest_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder / "Kit");
    std::ofstream(folder / "Kit" / "kit.json")
        << R"({"sprites": {"button_orange": {"border": [8, 8, 8, 8]}}})";
    std::string previous = Resources::Root();
    Resources::SetRoot(folder.string());
    EXPECT_EQ(SpriteLibrary::Current().Border("Kit/button_orange"), (SpriteBorder{8, 8, 8, 8}));
    Resources::SetRoot(previous);
    std::filesystem::remove_all(folder);
}

TEST_F(ImageMeshTest, RadialFillSweepsFromItsOriginByTheAmount) {
    Node* c = MakeCanvas("Canvas")->GetNode();
    Image* image = MakeBox("Gauge", c, {0, 0}, {100, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        Vector2 inside;  // a point the fill must cover (relative to the centre)
        Vector2 outside;
    };
    // Eighths of a turn cover eighths of the square exactly.
    const Case cases[] = {
        {0.125f, 0, true, {-10, -40}, {10, -40}},  // from the bottom towards the left
        {0.25f, 0, false, {40, -10}, {-10, -40}},  // from the bottom towards the right
        {0.5f, 2, true, {40, 10}, {-40, 10}},      // from the top towards the right
        {0.75f, 3, true, {10, 40}, {-40, -10}},    // from the left over the top and right
        {0.375f, 1, false, {30, 30}, {30, -30}},   // from the right over the top
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.amount << " from " << k.origin);
        image->SetFillAmount(k.amount);
        image->SetFillOrigin(k.origin);
        image->SetFillClockwise(k.clockwise);
        image->UpdateGeometry();
        const Mesh& mesh = image->GetMesh();
        EXPECT_NEAR(Area(mesh), k.amount * 100 * 100, 1);
        auto covers = [&](Vector2 p) {
            for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
                auto v = [&](int n) { return mesh.vertices[mesh.triangles[i + n]].position; };
                auto side = [&](Vector3 a, Vector3 b) {
                    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                };
                float s0 = side(v(0), v(1)), s1 = side(v(1), v(2)), s2 = side(v(2), v(0));
                if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
            }
            return false;
        };
        EXPECT_TRUE(covers(k.inside));
        EXPECT_FALSE(covers(k.outside));
        // The picture follows: texture coordinates are the position's share of the rectangle.
        for (auto& v : mesh.vertices) {
            EXPECT_NEAR(v.uv0.x, (v.position.x + 50) / 100, 1e-4);
            EXPECT_NEAR(v.uv0.y, (v.position.y + 50) / 100, 1e-4);
        }
    }
    image->SetFillAmount(0);
    image->UpdateGeometry();
    EXPECT_TRUE(image->GetMesh().vertices.empty());
    image->SetFillAmount(1);
    image->UpdateGeometry();
    EXPECT_NEAR(Area(image->GetMesh()), 100 * 100, 1);
}

TEST_F(ImageMeshTest, LabelEffectsAddWholeGlyphPassesUnderTheText) {
    Node* c = MakeCanvas("Canvas")->GetNode();
    Node* n = Node::Create("Label", c);
    n->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
    auto* text = n->AddComponent<Text>();
    text->SetText("ab");
    text->SetColor({1, 0, 0, 0.5f});
    text->UpdateGeometry();
    const std::size_t plain = text->GetMesh().vertices.size();
    const Vector3 first = text->GetMesh().vertices[0].position;
    text->SetShadow({true, {0, 0, 0, 1}, {3, -2}});
    text->SetOutline({true, {1, 1, 1, 1}, {2, 2}});
    text->UpdateGeometry();
    const Mesh& mesh = text->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), plain * 10);
    // The shadow first, offset, its alpha times the label's.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, first.x + 3);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, first.y - 2);
    EXPECT_EQ(mesh.vertices[0].color.a, Color32::From({0, 0, 0, 0.5f}).a);
    // Eight outline passes in white around the glyphs.
    std::set<std::pair<float, float>> offsets;
    for (std::size_t pass = 1; pass <= 8; ++pass) {
        const UIVertex& v = mesh.vertices[pass * plain];
        EXPECT_EQ(v.color.r, 255);
        offsets.insert({v.position.x - first.x, v.position.y - first.y});
    }
    EXPECT_EQ(offsets.size(), 8u);
    // The text itself last, where it was, in its own colour.
    const UIVertex& top = mesh.vertices[9 * plain];
    EXPECT_EQ(top.position, first);
    EXPECT_EQ(top.color, Color32::From({1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace ui_test
