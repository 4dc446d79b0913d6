// The generated picture kit: every name a layout may ask for, readable, sized, sliced sanely.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "tools/kit/KitIcons.h"
#include "tools/kit/KitPictures.h"
#include "tools/kit/KitPng.h"
#include "tools/kit/KitWriter.h"

namespace fs = std::filesystem;

namespace {

const fs::path kKit = fs::path(TARVIK_GENERATED_ASSETS) / "Kit";

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The names screens are written against, spelt out here so a picture dropped from the
// generator fails.
std::vector<std::string> ScreenNames() {
    std::vector<std::string> names{"panel_window",
                                   "panel_dark",
                                   "panel_light",
                                   "button_orange",
                                   "button_blue",
                                   "button_grey",
                                   "button_green",
                                   "button_red",
                                   "button_round",
                                   "tab_on",
                                   "tab_off",
                                   "header_bar",
                                   "menu_bar",
                                   "gauge_frame",
                                   "gauge_fill_green",
                                   "gauge_fill_blue",
                                   "gauge_fill_orange",
                                   "gauge_fill_red",
                                   "badge_red",
                                   "new_mark",
                                   "bg_title",
                                   "bg_home",
                                   "bg_quest",
                                   "bg_unit",
                                   "bg_gacha",
                                   "bg_shop",
                                   "bg_story",
                                   "bg_battle",
                                   "bg_menu",
                                   "message_window",
                                   "name_plate",
                                   "arrow_left",
                                   "arrow_right",
                                   "white",
                                   "circle",
                                   "missing",
                                   "check"};
    for (int r = 1; r <= 5; ++r) names.push_back("frame_rarity_" + std::to_string(r));
    for (const char* icon :
         {"home",    "quest", "unit",     "gacha",   "shop",  "mission", "present", "notice",
          "menu",    "album", "cafe",     "profile", "arena", "back",    "close",   "gem",
          "stamina", "coin",  "settings", "pause",   "speed", "auto",    "spell",   "assist"})
        names.push_back(std::string("icon_") + icon);
    return names;
}

Kit::KitCanvas LoadKit(const std::string& name) {
    return Kit::DecodePng(ReadAll(kKit / (name + ".png")));
}

TEST(KitTest, EveryScreenNameIsAReadablePictureOfASaneSize) {
    for (const auto& name : ScreenNames()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::is_regular_file(kKit / (name + ".png")));
        Kit::KitCanvas picture = LoadKit(name);
        if (name.rfind("bg_", 0) == 0) {
            EXPECT_EQ(picture.Width(), Kit::kBackgroundWidth);
            EXPECT_EQ(picture.Height(), Kit::kBackgroundHeight);
            EXPECT_EQ(picture.At(0, 0).a, 1.0f) << "a background is opaque";
        } else {
            EXPECT_GE(picture.Width(), 2);
            EXPECT_LE(picture.Width(), 512);
            EXPECT_GE(picture.Height(), 2);
            EXPECT_LE(picture.Height(), 512);
        }
        // Not an empty picture: a good share of it is solid.
        int solid = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) solid += picture.At(x, y).a > 0.9f;
        EXPECT_GT(solid, picture.Width() * picture.Height() / 10);
    }
}

TEST(KitTest, PlainShapesAreWhatTheirNamesSay) {
    Kit::KitCanvas white = LoadKit("white");
    for (int y = 0; y < white.Height(); ++y)
        for (int x = 0; x < white.Width(); ++x) {
            Kit::Color c = white.At(x, y);
            EXPECT_EQ(c.r + c.g + c.b + c.a, 4.0f);
        }
    Kit::KitCanvas circle = LoadKit("circle");
    EXPECT_EQ(circle.At(circle.Width() / 2, circle.Height() / 2).a, 1.0f);
    EXPECT_EQ(circle.At(0, 0).a, 0.0f);
    // The placeholder is loud: magenta next to black.
    Kit::KitCanvas missing = LoadKit("missing");
    Kit::Color a = missing.At(2, 2), b = missing.At(10, 2);
    std::set<std::tuple<float, float, float>> seen{{a.r, a.g, a.b}, {b.r, b.g, b.b}};
    EXPECT_EQ(seen, (std::set<std::tuple<float, float, float>>{{1, 0, 1}, {0, 0, 0}}));
}

TEST(KitTest, RarityFramesDifferAndTheHighestIsGold) {
    std::set<std::tuple<int, int, int>> rims;
    Kit::Color top{};
    for (int r = 1; r <= 5; ++r) {
        Kit::KitCanvas frame = LoadKit("frame_rarity_" + std::to_string(r));
        Kit::Color rim = frame.At(frame.Width() / 2, 7);
        rims.insert({int(rim.r * 20), int(rim.g * 20), int(rim.b * 20)});
        EXPECT_EQ(frame.At(frame.Width() / 2, frame.Height() / 2).a, 0.0f)
            << "a frame leaves its middle to the icon";
        if (r == 5) top = rim;
    }
    EXPECT_EQ(rims.size(), 5u);
    EXPECT_GT(top.r, 0.8f);
    EXPECT_GT(top.g, 0.6f);
    EXPECT_LT(top.b, top.r - 0.3f);
}

TEST(KitTest, ManifestBordersFitTheirPictures) {
    std::ifstream in(kKit / "kit.json");
    nlohmann::json manifest = nlohmann::json::parse(in);
    const auto& sprites = manifest.at("sprites");
    // Panels, buttons, tabs, bars, gauges and the story windows stretch; they must be sliced.
    for (const char* sliced :
         {"panel_window", "panel_dark", "panel_light", "button_orange", "button_blue",
          "button_grey", "button_green", "button_red", "tab_on", "tab_off", "header_bar",
          "menu_bar", "gauge_frame", "gauge_fill_green", "message_window", "name_plate"})
        EXPECT_TRUE(sprites.contains(sliced)) << sliced;
    for (const auto& [name, entry] : sprites.items()) {
        SCOPED_TRACE(name);
        Kit::KitCanvas picture = LoadKit(name);
        auto border = entry.at("border").get<std::vector<int>>();
        ASSERT_EQ(border.size(), 4u);  // left, bottom, right, top
        for (int side : border) EXPECT_GE(side, 0);
        EXPECT_LT(border[0] + border[2], picture.Width());
        EXPECT_LT(border[1] + border[3], picture.Height());
    }
}

TEST(KitTest, ManifestLeavesOutPicturesDrawnWhole) {
    std::vector<Kit::KitPicture> pictures;
    pictures.push_back(Kit::PaintKit("panel_dark"));
    pictures.push_back(Kit::PaintKit("icon_home"));
    pictures.push_back(Kit::PaintIdIcon(7, "", 1, Kit::IconKind::Item));
    auto manifest = nlohmann::json::parse(Kit::KitWriter::Manifest(pictures));
    EXPECT_EQ(manifest.at("sprites").size(), 1u);
    EXPECT_TRUE(manifest.at("sprites").contains("panel_dark"));
}

TEST(KitTest, EncodedPicturesReadBackUnchanged) {
    Kit::KitPicture picture = Kit::PaintKit("button_blue");
    Kit::KitCanvas back = Kit::DecodePng(Kit::EncodePng(picture.canvas));
    EXPECT_EQ(back.Rgba(), picture.canvas.Rgba());
    EXPECT_THROW(Kit::DecodePng({0x89, 'P', 'N', 'G', 0, 0}), std::runtime_error);
    EXPECT_THROW(Kit::PaintKit("button_purple"), std::invalid_argument);
}

TEST(KitIconTest, TwoIdsNeverGiveTheSameIcon) {
    // Neighbouring ids, ids that share a glyph and a hue bucket, long ids, the same name twice.
    std::set<std::vector<std::uint8_t>> seen;
    std::vector<std::int64_t> ids;
    for (std::int64_t id = 1; id <= 60; ++id) ids.push_back(id);
    for (std::int64_t id : {100LL, 1000LL, 1001LL, 2001LL, 10001LL, 100001LL, 2147483647LL})
        ids.push_back(id);
    for (std::int64_t id : ids) {
        auto picture = Kit::PaintIdIcon(id, "ポーション", 3, Kit::IconKind::Item);
        EXPECT_TRUE(seen.insert(picture.canvas.Rgba()).second) << "icon of item " << id;
        EXPECT_EQ(picture.name, "Icon/item_" + std::to_string(id));
    }
    EXPECT_EQ(Kit::PaintIdIcon(1001, "鬼", 4, Kit::IconKind::Character).name, "Icon/chara_1001");
}

TEST(KitIconTest, AnIconIsTheSameOnEveryRunAndFramedByItsRarity) {
    auto once = Kit::PaintIdIcon(2001, "刀", 2, Kit::IconKind::Item);
    auto again = Kit::PaintIdIcon(2001, "刀", 2, Kit::IconKind::Item);
    EXPECT_EQ(once.canvas.Rgba(), again.canvas.Rgba());
    auto gold = Kit::PaintIdIcon(2001, "刀", 5, Kit::IconKind::Item);
    EXPECT_NE(once.canvas.Rgba(), gold.canvas.Rgba());
    // Rarity outside 1..5 is clamped, not an out-of-range frame.
    EXPECT_EQ(Kit::PaintIdIcon(3, "", 9, Kit::IconKind::Item).canvas.Rgba(),
              Kit::PaintIdIcon(3, "", 5, Kit::IconKind::Item).canvas.Rgba());
    EXPECT_EQ(Kit::PaintIdIcon(3, "", 0, Kit::IconKind::Item).canvas.Rgba(),
              Kit::PaintIdIcon(3, "", 1, Kit::IconKind::Item).canvas.Rgba());
}

}  // namespace
