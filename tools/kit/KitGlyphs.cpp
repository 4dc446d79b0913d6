#include "tools/kit/KitGlyphs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "tools/kit/KitPalette.h"

namespace Kit {
namespace {

constexpr float kPi = 3.14159265f;

Color C(const char* hex) {
    return Color::Hex(hex);
}

Glyph Home() {
    return {{RoundedBox(20, 42, 76, 86, 4), C("#FFF3D6")},
            {Polygon({{48, 8}, {90, 46}, {6, 46}}), C("#F0683A")},
            {RoundedBox(40, 60, 56, 86, 3), C("#8A5A3A")},
            {RoundedBox(62, 52, 72, 62, 2), C("#8FD3F5")}};
}

Glyph Quest() {
    Vec2 mid{48, 48};
    auto r = [&](Shape s) { return Rotate(std::move(s), mid, kPi / 4); };
    return {{r(Polygon({{48, 2}, {56, 14}, {56, 60}, {40, 60}, {40, 14}})), C("#E8EEF4")},
            {r(RoundedBox(26, 58, 70, 67, 4)), C("#FFC83A")},
            {r(RoundedBox(43, 67, 53, 82, 2)), C("#8A5A3A")},
            {r(Circle({48, 87}, 6)), C("#FFC83A")}};
}

Glyph Unit() {
    return {{RoundedBox4(18, 52, 78, 90, 28, 28, 6, 6), C("#4FA3E8")},
            {Circle({48, 30}, 17), C("#FFDDBE")}};
}

Glyph Gacha() {
    return {{Polygon({{48, 4}, {72, 28}, {72, 66}, {48, 92}, {24, 66}, {24, 28}}), C("#B77DFF")},
            {Polygon({{48, 4}, {72, 28}, {48, 40}, {24, 28}}), C("#E2C6FF")},
            {Polygon({{24, 28}, {48, 40}, {48, 92}, {24, 66}}), C("#8E4FE0")},
            {Star({76, 16}, 10, 3, 4), C("#FFFFFF")}};
}

Glyph Shop() {
    return {{Polyline({{4, 18}, {16, 18}, {26, 62}, {30, 70}, {80, 70}}, 4), C("#8A6A50")},
            {Polygon({{14, 26}, {88, 26}, {78, 62}, {24, 62}}), C("#FF9A2E")},
            {RoundedBox(30, 36, 76, 41, 2), C("#FFD08A")},
            {RoundedBox(32, 48, 72, 53, 2), C("#FFD08A")},
            {Circle({36, 82}, 8), C("#5A3B26")},
            {Circle({72, 82}, 8), C("#5A3B26")}};
}

Glyph Mission() {
    Glyph g{{RoundedBox(16, 12, 80, 90, 8), C("#FFF3D6")},
            {RoundedBox(34, 5, 62, 19, 5), C("#8A5A3A")}};
    for (float y : {34.0f, 52.0f, 70.0f}) {
        g.push_back({Polyline({{26, y}, {32, y + 6}, {42, y - 6}}, 3.5f), C("#44B035")});
        g.push_back({RoundedBox(48, y - 3, 70, y + 3, 3), C("#C8965A")});
    }
    return g;
}

Glyph Present() {
    return {{RoundedBox(16, 44, 80, 90, 5), C("#E8473C")},
            {RoundedBox(10, 32, 86, 48, 5), C("#FF6B5E")},
            {RoundedBox(42, 32, 54, 90, 1), C("#FFC83A")},
            {Rotate(Ellipse({34, 22}, 13, 8), {34, 22}, 0.5f), C("#FFC83A")},
            {Rotate(Ellipse({62, 22}, 13, 8), {62, 22}, -0.5f), C("#FFC83A")},
            {Circle({48, 28}, 6), C("#F0A020")}};
}

Glyph Notice() {
    return {{Circle({48, 14}, 6), C("#E0A020")},
            {Union({Circle({48, 40}, 22), Polygon({{26, 40}, {70, 40}, {80, 74}, {16, 74}})}),
             C("#FFD23A")},
            {Circle({48, 84}, 7), C("#E0A020")},
            {RoundedBox(10, 68, 86, 80, 6), C("#F0B428")}};
}

Glyph Menu() {
    return {{RoundedBox(14, 20, 82, 34, 7), C("#FFFFFF")},
            {RoundedBox(14, 41, 82, 55, 7), C("#FFFFFF")},
            {RoundedBox(14, 62, 82, 76, 7), C("#FFFFFF")}};
}

Glyph Album() {
    Shape picture = RoundedBox(18, 22, 78, 62, 3);
    return {{RoundedBox(8, 12, 88, 84, 8), C("#FFF3D6")},
            {picture, C("#8FD3F5")},
            {Intersect(Polygon({{14, 66}, {40, 34}, {56, 52}, {64, 42}, {84, 66}}), picture),
             C("#5CBF5A")},
            {Circle({66, 32}, 6), C("#FFD23A")}};
}

Glyph Cafe() {
    return {{Polyline({{36, 30}, {31, 22}, {37, 14}, {33, 6}}, 2.5f), C("#FFFFFF")},
            {Polyline({{52, 30}, {47, 22}, {53, 14}, {49, 6}}, 2.5f), C("#FFFFFF")},
            {Ellipse({46, 84}, 38, 7), C("#F5DFB4")},
            {Rim(Circle({70, 56}, 13), 6), C("#FFFFFF")},
            {RoundedBox4(18, 38, 72, 82, 4, 4, 18, 18), C("#FFFFFF")},
            {Ellipse({45, 42}, 24, 5), C("#8A5A3A")}};
}

Glyph Profile() {
    Shape photo = RoundedBox(16, 30, 42, 68, 4);
    return {{RoundedBox(6, 18, 90, 80, 8), C("#6EC3F5")},
            {photo, C("#FFFFFF")},
            {Circle({29, 43}, 7), C("#2F86D8")},
            {Intersect(Ellipse({29, 66}, 11, 12), photo), C("#2F86D8")},
            {RoundedBox(48, 34, 82, 41, 3), C("#FFFFFF")},
            {RoundedBox(48, 47, 78, 54, 3), C("#FFFFFF")},
            {RoundedBox(48, 60, 70, 67, 3), C("#FFFFFF")}};
}

Glyph Arena() {
    std::vector<Vec2> outline{{48, 6}, {84, 16}, {80, 56}, {48, 92}, {16, 56}, {12, 16}};
    return {{Polygon(outline), C("#E03B30")},
            {Rim(Polygon(outline), 5), C("#FF8C7E")},
            {Star({48, 46}, 20, 9, 5), C("#FFC83A")}};
}

Glyph Back() {
    return {{Polygon({{8, 48}, {44, 14}, {44, 36}, {86, 36}, {86, 60}, {44, 60}, {44, 82}}),
             C("#FFB347")}};
}

Glyph Close() {
    return {
        {Circle({48, 48}, 40), C("#E03B30")},
        {Union({Capsule({30, 30}, {66, 66}, 7), Capsule({66, 30}, {30, 66}, 7)}), C("#FFFFFF")}};
}

Glyph Gem() {
    return {{Polygon({{8, 36}, {88, 36}, {48, 88}}), C("#3CC8E8")},
            {Polygon({{26, 14}, {70, 14}, {88, 36}, {8, 36}}), C("#9EEBFA")},
            {Polygon({{26, 14}, {42, 36}, {8, 36}}), C("#D8F8FF")},
            {Polygon({{42, 36}, {54, 36}, {48, 88}}), C("#7ADCF2")},
            {Star({74, 20}, 8, 2.5f, 4), C("#FFFFFF")}};
}

Glyph Stamina() {
    return {{Polygon({{60, 4}, {20, 52}, {44, 52}, {34, 92}, {78, 40}, {54, 40}, {68, 4}}),
             C("#A8E84A")}};
}

Glyph Coin() {
    return {{Circle({48, 48}, 40), C("#F0B428")},
            {Circle({48, 48}, 32), C("#FFD23A")},
            {Star({48, 48}, 18, 8, 5), C("#F0B428")}};
}

Glyph Settings() {
    std::vector<Shape> teeth{Circle({48, 48}, 28)};
    for (int k = 0; k < 4; ++k)
        teeth.push_back(Rotate(RoundedBox(40, 6, 56, 90, 3), {48, 48}, kPi * k / 4));
    return {{Subtract(Union(std::move(teeth)), Circle({48, 48}, 12)), C("#C4D0D8")}};
}

Glyph Pause() {
    return {{RoundedBox(24, 16, 42, 80, 6), C("#FFFFFF")},
            {RoundedBox(54, 16, 72, 80, 6), C("#FFFFFF")}};
}

Glyph Speed() {
    return {{Polygon({{10, 20}, {48, 48}, {10, 76}}), C("#FFFFFF")},
            {Polygon({{46, 20}, {84, 48}, {46, 76}}), C("#FFFFFF")}};
}

// Two arrows chasing each other round a circle: "repeat by itself".
Glyph Auto() {
    auto arc = [](float from, float to) {
        std::vector<Vec2> points;
        for (int i = 0; i <= 16; ++i) {
            float a = from + (to - from) * static_cast<float>(i) / 16;
            points.push_back({48 + 30 * std::cos(a), 48 + 30 * std::sin(a)});
        }
        return Polyline(std::move(points), 6);
    };
    auto head = [](float angle) {
        Vec2 at{48 + 30 * std::cos(angle), 48 + 30 * std::sin(angle)};
        Vec2 along{-std::sin(angle), std::cos(angle)};
        Vec2 out{std::cos(angle), std::sin(angle)};
        return Polygon({{at.x + along.x * 16, at.y + along.y * 16},
                        {at.x + out.x * 15, at.y + out.y * 15},
                        {at.x - out.x * 15, at.y - out.y * 15}});
    };
    return {{Union({arc(kPi * 1.1f, kPi * 1.75f), head(kPi * 1.75f), arc(kPi * 0.1f, kPi * 0.75f),
                    head(kPi * 0.75f)}),
             C("#FFFFFF")}};
}

Glyph Spell() {
    return {{Capsule({18, 82}, {52, 48}, 5), C("#8A5A3A")},
            {Star({62, 36}, 26, 11, 5), C("#FFC83A")},
            {Star({22, 24}, 10, 3, 4), C("#FFFFFF")},
            {Star({84, 72}, 8, 2.5f, 4), C("#FFFFFF")}};
}

Glyph Assist() {
    return {{RoundedBox4(44, 48, 88, 82, 20, 20, 6, 6), C("#5CBF5A")},
            {Circle({64, 30}, 13), C("#FFDDBE")},
            {RoundedBox4(8, 58, 62, 92, 24, 24, 6, 6), C("#4FA3E8")},
            {Circle({36, 40}, 15), C("#FFDDBE")}};
}

const std::map<std::string, std::function<Glyph()>>& Glyphs() {
    static const std::map<std::string, std::function<Glyph()>> glyphs{
        {"home", Home},       {"quest", Quest},     {"unit", Unit},         {"gacha", Gacha},
        {"shop", Shop},       {"mission", Mission}, {"present", Present},   {"notice", Notice},
        {"menu", Menu},       {"album", Album},     {"cafe", Cafe},         {"profile", Profile},
        {"arena", Arena},     {"back", Back},       {"close", Close},       {"gem", Gem},
        {"stamina", Stamina}, {"coin", Coin},       {"settings", Settings}, {"pause", Pause},
        {"speed", Speed},     {"auto", Auto},       {"spell", Spell},       {"assist", Assist}};
    return glyphs;
}

// Item glyphs: one outline each, their main colour given.
using ItemMaker = std::function<Glyph(Color)>;
const std::vector<ItemMaker>& ItemMakers() {
    static const std::vector<ItemMaker> makers{
        [](Color c) {  // flask
            return Glyph{{Union({Circle({48, 62}, 26), RoundedBox(38, 12, 58, 44, 3)}), c},
                         {RoundedBox(34, 8, 62, 16, 4), C("#C8965A")},
                         {Ellipse({40, 58}, 7, 10), c.Lighter(0.5f)}};
        },
        [](Color c) {  // scroll
            return Glyph{{RoundedBox(20, 20, 76, 76, 4), C("#FFF3D6")},
                         {RoundedBox(14, 12, 82, 24, 6), c},
                         {RoundedBox(14, 72, 82, 84, 6), c},
                         {RoundedBox(30, 36, 66, 41, 2), c.Darker(0.2f)},
                         {RoundedBox(30, 50, 60, 55, 2), c.Darker(0.2f)}};
        },
        [](Color c) {  // key
            return Glyph{{Subtract(Circle({30, 36}, 20), Circle({30, 36}, 8)), c},
                         {RoundedBox(44, 31, 88, 41, 3), c},
                         {RoundedBox(70, 38, 78, 56, 2), c},
                         {RoundedBox(80, 38, 88, 50, 2), c}};
        },
        [](Color c) {  // ring with a stone
            return Glyph{{Rim(Circle({48, 58}, 30), 8), C("#FFC83A")},
                         {Polygon({{48, 8}, {64, 24}, {48, 40}, {32, 24}}), c}};
        },
        [](Color c) {  // apple
            return Glyph{{Union({Circle({36, 56}, 26), Circle({60, 56}, 26)}), c},
                         {Capsule({48, 30}, {52, 12}, 3), C("#8A5A3A")},
                         {Rotate(Ellipse({64, 18}, 12, 6), {64, 18}, -0.4f), C("#5CBF5A")}};
        },
        [](Color c) {  // book
            return Glyph{{RoundedBox(16, 10, 80, 86, 6), c},
                         {RoundedBox(24, 14, 76, 80, 3), C("#FFF3D6")},
                         {RoundedBox(16, 10, 30, 86, 4), c.Darker(0.25f)},
                         {Star({52, 46}, 14, 6, 5), c}};
        },
        [](Color c) {  // hammer
            return Glyph{{Rotate(RoundedBox(44, 30, 54, 92, 3), {48, 48}, 0.4f), C("#8A5A3A")},
                         {Rotate(RoundedBox(20, 10, 80, 34, 5), {48, 48}, 0.4f), c}};
        },
        [](Color c) {  // feather
            return Glyph{{Rotate(Ellipse({48, 44}, 16, 40), {48, 48}, 0.6f), c},
                         {Capsule({22, 84}, {66, 18}, 2.5f), c.Darker(0.35f)}};
        },
        [](Color c) {  // heart
            return Glyph{{Union({Circle({33, 36}, 22), Circle({63, 36}, 22),
                                 Polygon({{13, 44}, {83, 44}, {48, 88}})}),
                          c},
                         {Ellipse({30, 30}, 7, 5), c.Lighter(0.5f)}};
        },
        [](Color c) {  // crescent moon
            return Glyph{{Subtract(Circle({44, 48}, 38), Circle({64, 36}, 32)), c},
                         {Star({72, 66}, 9, 3, 4), C("#FFFFFF")}};
        },
        [](Color c) {  // crown
            return Glyph{
                {Polygon({{10, 78}, {10, 28}, {30, 50}, {48, 18}, {66, 50}, {86, 28}, {86, 78}}),
                 c},
                {RoundedBox(10, 70, 86, 84, 3), c.Darker(0.2f)},
                {Circle({48, 60}, 7), C("#E03B30")}};
        },
        [](Color c) {  // drop
            return Glyph{{Union({Circle({48, 60}, 28), Polygon({{22, 50}, {48, 6}, {74, 50}})}), c},
                         {Ellipse({38, 60}, 6, 10), c.Lighter(0.5f)}};
        },
        [](Color c) {  // flame
            return Glyph{{Union({Circle({48, 62}, 28),
                                 Polygon({{21, 56}, {30, 26}, {42, 40}, {52, 4}, {74, 52}})}),
                          c},
                         {Union({Circle({48, 70}, 14), Polygon({{35, 66}, {48, 38}, {61, 66}})}),
                          C("#FFE27A")}};
        },
        [](Color c) {  // mushroom
            return Glyph{{RoundedBox(36, 48, 60, 88, 8), C("#FFF3D6")},
                         {Intersect(Ellipse({48, 50}, 40, 36), RoundedBox(0, 0, 96, 56, 0)), c},
                         {Circle({34, 34}, 6), C("#FFFFFF")},
                         {Circle({60, 28}, 5), C("#FFFFFF")}};
        },
        [](Color c) {  // shoe
            return Glyph{{Polygon({{20, 20}, {44, 20}, {48, 52}, {86, 62}, {86, 80}, {14, 80}}), c},
                         {RoundedBox(12, 76, 88, 86, 3), C("#5A3B26")}};
        },
        [](Color c) {  // leaf
            return Glyph{{Intersect(Circle({26, 70}, 58), Circle({70, 26}, 58)), c},
                         {Capsule({16, 80}, {70, 26}, 2.5f), c.Darker(0.35f)}};
        },
    };
    return makers;
}

}  // namespace

const std::vector<std::string>& MenuGlyphNames() {
    static const std::vector<std::string> names{
        "home",    "quest", "unit",     "gacha",   "shop",  "mission", "present", "notice",
        "menu",    "album", "cafe",     "profile", "arena", "back",    "close",   "gem",
        "stamina", "coin",  "settings", "pause",   "speed", "auto",    "spell",   "assist"};
    return names;
}

Glyph MenuGlyph(const std::string& name) {
    auto it = Glyphs().find(name);
    if (it == Glyphs().end()) throw std::invalid_argument("no menu glyph named " + name);
    return it->second();
}

int ItemGlyphCount() {
    return static_cast<int>(ItemMakers().size());
}

Glyph ItemGlyph(int index, Color main) {
    int n = ItemGlyphCount();
    return ItemMakers()[static_cast<std::size_t>(((index % n) + n) % n)](main);
}

void DrawGlyph(KitCanvas& canvas, const Glyph& glyph, float left, float top, float size,
               float outline) {
    float s = size / 96.0f;
    auto place = [=](const Shape& shape) -> Shape {
        std::optional<Bounds> bounds = shape.Within();
        if (bounds)
            *bounds = {left + bounds->left * s, top + bounds->top * s, left + bounds->right * s,
                       top + bounds->bottom * s};
        return {[=](float x, float y) { return shape((x - left) / s, (y - top) / s) * s; }, bounds};
    };
    std::vector<Shape> all;
    for (const auto& layer : glyph) all.push_back(layer.shape);
    Shape whole = place(Union(std::move(all)));
    canvas.Fill(Offset(Grow(whole, outline), 0, outline * 0.75f), Palette::kInk.WithAlpha(0.35f),
                3.0f);
    canvas.Fill(Grow(whole, outline), Palette::kInk);
    for (const auto& layer : glyph) canvas.Fill(place(layer.shape), layer.color);
}

}  // namespace Kit
