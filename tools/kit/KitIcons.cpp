#include "tools/kit/KitIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "tools/kit/KitGlyphs.h"
#include "tools/kit/KitPalette.h"
#include "tools/kit/KitPictures.h"

namespace Kit {
namespace {

// FNV-1a: the same name gives the same look on every machine.
std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

float Fraction(double v) {
    return static_cast<float>(v - std::floor(v));
}

// Seven-segment digits: which of a..g each digit lights.
constexpr std::uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

Shape Digit(int digit, float left, float top, float w, float h, float stroke) {
    float r = left + w, m = top + h / 2, b = top + h;
    const Vec2 ends[7][2] = {
        {{left, top}, {r, top}}, {{r, top}, {r, m}},       {{r, m}, {r, b}},   {{left, b}, {r, b}},
        {{left, m}, {left, b}},  {{left, top}, {left, m}}, {{left, m}, {r, m}}};
    std::vector<Shape> lit;
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit] & (1 << s)) lit.push_back(Capsule(ends[s][0], ends[s][1], stroke));
    return Union(std::move(lit));
}

// The id in white digits on a dark plate at the bottom right.
void DrawNumber(KitCanvas& c, std::int64_t id) {
    std::string digits = std::to_string(id < 0 ? -id : id);
    float w = 6, h = 11, gap = 4, stroke = 1.3f;
    float width = static_cast<float>(digits.size()) * (w + gap) - gap;
    float right = kIconSize - 13.0f, bottom = kIconSize - 13.0f;
    float left = right - width, top = bottom - h;
    c.Fill(RoundedBox(left - 5, top - 4, right + 5, bottom + 4, 6), Palette::kInk.WithAlpha(0.8f));
    std::vector<Shape> shapes;
    for (std::size_t i = 0; i < digits.size(); ++i)
        shapes.push_back(
            Digit(digits[i] - '0', left + static_cast<float>(i) * (w + gap), top, w, h, stroke));
    c.Fill(Union(std::move(shapes)), Palette::kWhite);
}

// A bust: hair behind, face, eyes, hair fringe and shoulders, styled by the hash.
Glyph Figure(std::uint32_t look, Color hair, Color cloth) {
    Color skin = Color::Hex("#FFDDBE");
    int style = static_cast<int>(look % 4);
    Glyph g;
    if (style == 1)  // long hair
        g.push_back({RoundedBox4(20, 22, 76, 82, 28, 28, 8, 8), hair});
    if (style == 3)  // tied up
        g.push_back({Circle({48, 12}, 12), hair});
    g.push_back({RoundedBox4(14, 66, 82, 100, 26, 26, 0, 0), cloth});
    g.push_back({Ellipse({48, 46}, 24, 26), skin});
    Shape fringe = style == 2 ? Intersect(Circle({48, 40}, 28), RoundedBox(0, 0, 96, 38, 0))
                              : Intersect(Ellipse({48, 42}, 28, 30), RoundedBox(0, 0, 96, 34, 0));
    g.push_back({Union({fringe, Circle({30, 36}, 8), Circle({66, 36}, 8)}), hair});
    Color eye = Palette::kInk;
    g.push_back({Ellipse({39, 50}, 3.5f, 5), eye});
    g.push_back({Ellipse({57, 50}, 3.5f, 5), eye});
    g.push_back({Capsule({44, 62}, {52, 62}, 1.5f), Color::Hex("#D0704A")});
    return g;
}

}  // namespace

Color FromHsv(float hue, float s, float v) {
    float h = Fraction(hue) * 6;
    int i = static_cast<int>(h) % 6;
    float f = h - std::floor(h);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

KitPicture PaintIdIcon(std::int64_t id, const std::string& name, int rarity, IconKind kind) {
    rarity = std::clamp(rarity, 1, 5);
    std::uint32_t h = Hash(name + "#" + std::to_string(id));
    // Neighbouring ids land far apart on the colour wheel.
    float hue = Fraction(static_cast<double>(id) * 0.6180339887 + (h % 1000) / 4000.0);
    Color ground = FromHsv(hue, 0.35f, 0.98f);
    Color groundDeep = FromHsv(hue + 0.04f, 0.55f, 0.85f);
    Color main = FromHsv(hue + 0.5f, 0.7f, 0.95f);

    KitCanvas c(kIconSize, kIconSize);
    c.Fill(RoundedBox(6, 6, kIconSize - 6.0f, kIconSize - 6.0f, 16),
           RadialGradient(ground, groundDeep, {64, 48}, 96));
    if (kind == IconKind::Item)
        DrawGlyph(c, ItemGlyph(static_cast<int>(h >> 8), main), 20, 14, 88);
    else
        DrawGlyph(c, Figure(h >> 4, FromHsv(hue + 0.25f, 0.6f, 0.7f), main), 18, 14, 92, 3);
    c.Draw(PaintKit("frame_rarity_" + std::to_string(rarity)).canvas, 0, 0);
    DrawNumber(c, id);
    std::string folder = kind == IconKind::Item ? "Icon/item_" : "Icon/chara_";
    return {folder + std::to_string(id), std::move(c), std::nullopt};
}

std::vector<KitPicture> AttackStyleIcons() {
    // The style's sign on a disc of its colour, readable at a cell's corner size.
    const std::vector<std::pair<Shape, float>> signs = {
        // A blade.
        {Polygon({{32, 8},
                  {40, 18},
                  {38, 44},
                  {46, 44},
                  {46, 50},
                  {36, 50},
                  {36, 58},
                  {28, 58},
                  {28, 50},
                  {18, 50},
                  {18, 44},
                  {26, 44},
                  {24, 18}}),
         0.02f},
        // An arrow.
        {Polygon({{56, 32}, {40, 16}, {40, 26}, {10, 26}, {10, 38}, {40, 38}, {40, 48}}), 0.58f},
        // A shield.
        {Polygon({{32, 8}, {52, 16}, {50, 38}, {32, 58}, {14, 38}, {12, 16}}), 0.12f},
        // A star.
        {Star({32, 33}, 24, 10, 5), 0.15f + 0.5f},
        // A cross.
        {Union({RoundedBox(25, 10, 39, 54, 4), RoundedBox(10, 25, 54, 39, 4)}), 0.33f},
    };
    std::vector<KitPicture> out;
    for (std::size_t i = 0; i < signs.size(); ++i) {
        const auto& [sign, hue] = signs[i];
        KitCanvas c(64, 64);
        c.Fill(Circle({32, 32}, 31), Palette::kInk);
        c.Fill(Circle({32, 32}, 28),
               RadialGradient(FromHsv(hue, 0.45f, 1.0f), FromHsv(hue, 0.8f, 0.75f), {26, 22}, 40));
        c.Fill(Grow(sign, 2.5f), Palette::kInk);
        c.Fill(sign, Palette::kWhite);
        char name[64];
        std::snprintf(name, sizeof name, "data/03_Unit/Texture/un_icon_class_%02d",
                      static_cast<int>(i + 1));
        out.push_back({name, std::move(c), std::nullopt});
    }
    return out;
}

}  // namespace Kit
