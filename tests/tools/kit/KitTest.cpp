// The generated picture kit: every name a layout may ask for, readable, sized, sliced sanely.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "tools/kit/KitFigures.h"
#include "tools/kit/KitIcons.h"
#include "tools/kit/KitLooks.h"
#include "tools/kit/KitPictures.h"
#include "tools/kit/KitPng.h"
#include "tools/kit/KitWriter.h"

namespace fs = std::filesystem;

namespace {

// The tests read pictures already written to disk, so the generated assets have to exist under
// this compile-time folder before the program runs.
const fs::path kKit = fs::path(TARVIK_GENERATED_ASSETS) / "Kit";

// Binary mode keeps newline translation from altering the bytes on platforms that do it. A file
// that cannot be opened gives an empty vector, not an error, so a caller that wants a clear
// message checks for the file first.
std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The names screens are written against, spelt out here so a picture dropped from the
// generator fails.
std::vector<std::string> ScreenNames() {
    // The list mixes plain, sliced and background pictures; with the loops below it comes to 66
    // names. A new screen picture is checked for existence and size once it is added here.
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
    // Adds frame_rarity_1 up to frame_rarity_5, the same numbers the rarity frame test walks
    // through.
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
        // Asserted before decoding, because a missing file would otherwise reach the decoder as an
        // empty byte list. The assert ends the whole test, so names after the first missing one
        // are not looked at in that run.
        ASSERT_TRUE(fs::is_regular_file(kKit / (name + ".png")));
        Kit::KitCanvas picture = LoadKit(name);
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test: "bg_home" passes, a name with "bg_" further in does not.
        if (name.rfind("bg_", 0) == 0) {
            EXPECT_EQ(picture.Width(), Kit::kBackgroundWidth);
            EXPECT_EQ(picture.Height(), Kit::kBackgroundHeight);
            // One corner stands for the whole background here; a hole elsewhere would not be
            // noticed by this line.
            EXPECT_EQ(picture.At(0, 0).a, 1.0f) << "a background is opaque";
        } else {
            // Everything that is not a background has to lie between 2 and 512 pixels on both
            // sides, ends included.
            EXPECT_GE(picture.Width(), 2);
            EXPECT_LE(picture.Width(), 512);
            EXPECT_GE(picture.Height(), 2);
            EXPECT_LE(picture.Height(), 512);
        }
        // Not an empty picture: a good share of it is solid.
        int solid = 0;
        // The comparison adds 1 or 0 per pixel. Soft edges and translucent areas at an alpha of
        // 0.9 or less do not count as solid.
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) solid += picture.At(x, y).a > 0.9f;
        // The share is a whole-number division and the test is strict: a 64 by 64 picture has 4096
        // pixels, a tenth is 409, so at least 410 must be solid.
        EXPECT_GT(solid, picture.Width() * picture.Height() / 10);
    }
}

TEST(KitTest, PlainShapesAreWhatTheirNamesSay) {
    Kit::KitCanvas white = LoadKit("white");
    for (int y = 0; y < white.Height(); ++y)
        for (int x = 0; x < white.Width(); ++x) {
            Kit::Color c = white.At(x, y);
            // With channels that go no higher than 1, a sum of 4 is reached when all four are
            // full, so one comparison covers both white and opaque.
            EXPECT_EQ(c.r + c.g + c.b + c.a, 4.0f);
        }
    Kit::KitCanvas circle = LoadKit("circle");
    // Centre and corner together tell a disc from a blank picture, which fails the first check,
    // and from a filled square, which fails the second.
    EXPECT_EQ(circle.At(circle.Width() / 2, circle.Height() / 2).a, 1.0f);
    EXPECT_EQ(circle.At(0, 0).a, 0.0f);
    // The placeholder is loud: magenta next to black.
    Kit::KitCanvas missing = LoadKit("missing");
    // Two samples on one row, eight pixels apart, have to fall into differently coloured cells.
    // Changing the size of the placeholder's cells can move both into the same one.
    Kit::Color a = missing.At(2, 2), b = missing.At(10, 2);
    // A set has no order of insertion, so it does not matter which of the two samples is the
    // magenta one.
    std::set<std::tuple<float, float, float>> seen{{a.r, a.g, a.b}, {b.r, b.g, b.b}};
    EXPECT_EQ(seen, (std::set<std::tuple<float, float, float>>{{1, 0, 1}, {0, 0, 0}}));
}

TEST(KitTest, RarityFramesDifferAndTheHighestIsGold) {
    std::set<std::tuple<int, int, int>> rims;
    Kit::Color top{};
    for (int r = 1; r <= 5; ++r) {
        Kit::KitCanvas frame = LoadKit("frame_rarity_" + std::to_string(r));
        // Row 7 in the middle column has to hit the coloured band of the frame. If the band is
        // made thinner or moved, this sample has to move with it.
        Kit::Color rim = frame.At(frame.Width() / 2, 7);
        // Each channel is cut down to steps of a twentieth, so 0.83 and 0.84 both become 16. Rims
        // that differ by a hair can therefore share an entry, and the count below then falls short
        // of five.
        rims.insert({int(rim.r * 20), int(rim.g * 20), int(rim.b * 20)});
        EXPECT_EQ(frame.At(frame.Width() / 2, frame.Height() / 2).a, 0.0f)
            << "a frame leaves its middle to the icon";
        if (r == 5) top = rim;
    }
    EXPECT_EQ(rims.size(), 5u);
    // Gold is taken as strong red, fairly strong green and clearly less blue. The gap of 0.3
    // between red and blue rules out white and grey, whose channels are equal.
    EXPECT_GT(top.r, 0.8f);
    EXPECT_GT(top.g, 0.6f);
    EXPECT_LT(top.b, top.r - 0.3f);
}

TEST(KitTest, ManifestBordersFitTheirPictures) {
    // A missing or empty manifest makes the parse throw, which fails the test before a sprite is
    // looked at.
    std::ifstream in(kKit / "kit.json");
    nlohmann::json manifest = nlohmann::json::parse(in);
    const auto& sprites = manifest.at("sprites");
    // Panels, buttons, tabs, bars, gauges and the story windows stretch; they must be sliced.
    for (const char* sliced :
         {"panel_window", "panel_dark", "panel_light", "button_orange", "button_blue",
          "button_grey", "button_green", "button_red", "tab_on", "tab_off", "header_bar",
          "menu_bar", "gauge_frame", "gauge_fill_green", "message_window", "name_plate"})
        EXPECT_TRUE(sprites.contains(sliced)) << sliced;
    // Goes through whatever the manifest lists, not just the names above, so a sprite added later
    // has its borders checked as well.
    for (const auto& [name, entry] : sprites.items()) {
        SCOPED_TRACE(name);
        Kit::KitCanvas picture = LoadKit(name);
        auto border = entry.at("border").get<std::vector<int>>();
        // Asserted, not merely expected, because the lines below index all four entries.
        ASSERT_EQ(border.size(), 4u);  // left, bottom, right, top
        for (int side : border) EXPECT_GE(side, 0);
        // Opposite borders must leave at least one pixel between them to stretch: on a width of
        // 32, borders of 15 and 16 pass while 16 and 16 fail.
        EXPECT_LT(border[0] + border[2], picture.Width());
        EXPECT_LT(border[1] + border[3], picture.Height());
    }
}

TEST(KitTest, ManifestLeavesOutPicturesDrawnWhole) {
    // The pictures are painted in memory, so this test does not depend on the written kit. One
    // sliced panel goes in beside two icons, and the panel alone may come out.
    std::vector<Kit::KitPicture> pictures;
    pictures.push_back(Kit::PaintKit("panel_dark"));
    pictures.push_back(Kit::PaintKit("icon_home"));
    pictures.push_back(Kit::PaintItemIcon(7, 1));
    auto manifest = nlohmann::json::parse(Kit::KitWriter::Manifest(pictures));
    EXPECT_EQ(manifest.at("sprites").size(), 1u);
    EXPECT_TRUE(manifest.at("sprites").contains("panel_dark"));
}

TEST(KitTest, EncodedPicturesReadBackUnchanged) {
    Kit::KitPicture picture = Kit::PaintKit("button_blue");
    // The comparison is between 8-bit values, so it shows that encoding loses nothing beyond the
    // rounding Rgba already does.
    Kit::KitCanvas back = Kit::DecodePng(Kit::EncodePng(picture.canvas));
    EXPECT_EQ(back.Rgba(), picture.canvas.Rgba());
    // Six bytes are fewer than the eight of a PNG signature, so the decoder has to refuse the
    // input and not return some canvas.
    EXPECT_THROW(Kit::DecodePng({0x89, 'P', 'N', 'G', 0, 0}), std::runtime_error);
    EXPECT_THROW(Kit::PaintKit("button_purple"), std::invalid_argument);
}

TEST(KitIconTest, TwoIdsNeverGiveTheSameIcon) {
    // Neighbouring ids, ids that share a glyph and a hue bucket or a character palette, long ids.
    std::vector<std::int64_t> ids;
    for (std::int64_t id = 1; id <= 60; ++id) ids.push_back(id);
    // The last id is the largest a signed 32-bit number can hold, while the ids themselves are 64
    // bits wide.
    for (std::int64_t id : {100LL, 1000LL, 1001LL, 1007LL, 2001LL, 10001LL, 100001LL, 2147483647LL})
        ids.push_back(id);
    // Items and characters are kept in separate sets: an item that looked like a character would
    // not fail here.
    std::set<std::vector<std::uint8_t>> items, characters;
    for (std::int64_t id : ids) {
        // Category and rarity stay at 3 for all ids, so the difference between two icons has to
        // come from the id alone. The whole pixel data is the key, and insert reports false when
        // an equal picture is already in the set.
        auto item = Kit::PaintItemIcon(id, 3, 3);
        EXPECT_TRUE(items.insert(item.canvas.Rgba()).second) << "icon of item " << id;
        EXPECT_EQ(item.name, "Icon/item_" + std::to_string(id));
        auto character = Kit::PaintCharacterIcon(id);
        EXPECT_TRUE(characters.insert(character.canvas.Rgba()).second) << "character " << id;
        EXPECT_EQ(character.name, "Icon/chara_" + std::to_string(id));
    }
}

TEST(KitIconTest, AnIconIsTheSameOnEveryRunAndFramedByItsRarity) {
    auto once = Kit::PaintItemIcon(2001, 2, 2);
    // Painting twice in one process catches randomness and state carried over from one call to the
    // next.
    auto again = Kit::PaintItemIcon(2001, 2, 2);
    EXPECT_EQ(once.canvas.Rgba(), again.canvas.Rgba());
    auto gold = Kit::PaintItemIcon(2001, 2, 5);
    EXPECT_NE(once.canvas.Rgba(), gold.canvas.Rgba());
    // Rarity outside 1..5 is clamped, not an out-of-range frame.
    EXPECT_EQ(Kit::PaintItemIcon(3, 2, 9).canvas.Rgba(), Kit::PaintItemIcon(3, 2, 5).canvas.Rgba());
    EXPECT_EQ(Kit::PaintItemIcon(3, 2, 0).canvas.Rgba(), Kit::PaintItemIcon(3, 2, 1).canvas.Rgba());
}

TEST(KitIconTest, EveryGemItemIsTheOneGemPicture) {
    // The free and the paid gem look as the header's and the shops' gem: one picture.
    auto free = Kit::PaintItemIcon(90101, Kit::kGemCategory);
    // Both the id and the rarity differ from the free gem's, so neither may leave a trace in the
    // picture.
    auto paid = Kit::PaintItemIcon(90102, Kit::kGemCategory, 4);
    EXPECT_EQ(free.canvas.Rgba(), paid.canvas.Rgba());
    // The same id in category 3 must look different, which shows that the category and not the id
    // selects the gem.
    EXPECT_NE(free.canvas.Rgba(), Kit::PaintItemIcon(90101, 3).canvas.Rgba());
    // The same gem as the kit's, drawn at the icon's size: its middle is the gem's colour.
    Kit::KitCanvas gem = Kit::PaintKit("icon_gem").canvas;
    // The two gems are rasterised at different sizes, so their colours are compared with some
    // slack.
    auto near = [](Kit::Color a, Kit::Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f &&
               std::abs(a.b - b.b) < 0.03f && std::abs(a.a - b.a) < 0.03f;
    };
    // Points on the kit's gem are scaled by 4/3 to the icon: (48, 30) becomes (64, 40).
    // Multiplying first matters in whole numbers, as 4 / 3 alone would be 1; (30, 40) lands on
    // (40, 53).
    for (auto [x, y] : {std::pair{48, 30}, std::pair{48, 60}, std::pair{30, 40}, std::pair{5, 90}})
        EXPECT_TRUE(near(gem.At(x, y), free.canvas.At(x * 4 / 3, y * 4 / 3))) << x << "," << y;
}

// How many pixels of the picture are this colour (within a rounding step).
int PixelsOf(const Kit::KitCanvas& canvas, Kit::Color colour) {
    // The tolerance of 0.01 is about two and a half steps of an 8-bit channel. Pixels that are not
    // practically opaque are left out even when their colour matches.
    int n = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            Kit::Color c = canvas.At(x, y);
            if (std::abs(c.r - colour.r) < 0.01f && std::abs(c.g - colour.g) < 0.01f &&
                std::abs(c.b - colour.b) < 0.01f && c.a > 0.99f)
                ++n;
        }
    return n;
}

TEST(KitIconTest, ACharactersIconAndFigureWearItsStandsColours) {
    // Figures are looked up by name below. The canvases are moved out of the returned pictures,
    // and the key is copied from the name first.
    std::map<std::string, Kit::KitCanvas> figures;
    for (auto& picture : Kit::CharacterFigurePictures())
        figures.emplace(picture.name, std::move(picture.canvas));
    for (std::int64_t id : {1001LL, 1002LL, 1006LL, 3101LL}) {
        const int palette = Kit::PaletteOfCharacter(id);
        const Kit::CharacterTone& tone = Kit::ToneOfPalette(palette);
        const Kit::KitCanvas icon = Kit::PaintCharacterIcon(id).canvas;
        // A count of over 200 asks for a real area of the colour, which a few stray edge pixels
        // would not reach.
        EXPECT_GT(PixelsOf(icon, tone.hair), 200) << "hair of " << id;
        EXPECT_GT(PixelsOf(icon, tone.cloth), 200) << "clothes of " << id;
        // Another palette's hair is not in it.
        EXPECT_EQ(PixelsOf(icon, Kit::ToneOfPalette(palette + 1).hair), 0) << id;
        const std::string suffix = "_" + std::to_string(palette);
        // Guards the lookups below, since at throws on an unknown key. For palette 2 the names
        // would be "Figure/head_2" and "Figure/body_2".
        ASSERT_TRUE(figures.count("Figure/head" + suffix)) << suffix;
        EXPECT_GT(PixelsOf(figures.at("Figure/head" + suffix), tone.hair), 100);
        EXPECT_GT(PixelsOf(figures.at("Figure/body" + suffix), tone.cloth), 100);
    }
    // The two ids are six apart and must share a palette, which pins down how ids wrap round the
    // palettes.
    EXPECT_EQ(Kit::PaletteOfCharacter(1006), Kit::PaletteOfCharacter(1000));
}

}  // namespace
