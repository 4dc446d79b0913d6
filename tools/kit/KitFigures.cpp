#include "tools/kit/KitFigures.h"

#include <string>

#include "tools/kit/KitLooks.h"
#include "tools/kit/KitPalette.h"

namespace Kit {
namespace {

using namespace Palette;

const Color kSkin = Color::Hex("#FFDDBE");
const Color kHair = Color::Hex("#6A4A8C");
const Color kCloth = Color::Hex("#4FA3E8");
const Color kTrousers = Color::Hex("#3B4A6E");

// Fills the shape with an ink outline, as the glyphs are drawn.
void Inked(KitCanvas& c, const Shape& shape, Color color) {
    c.Fill(Grow(shape, 2.5f), kInk);
    c.Fill(shape, color);
}

// With hairBehind, the stands' long hair falls behind the face to the shoulders.
KitPicture Head(Color hair, const std::string& name, bool hairBehind = false) {
    KitCanvas c(64, 64);
    if (hairBehind) Inked(c, RoundedBox(9, 12, 55, 62, 16), hair);
    Inked(c, Circle({32, 34}, 24), kSkin);
    c.Fill(Intersect(Circle({32, 32}, 26), RoundedBox(0, 0, 64, 26, 0)), hair);
    c.Fill(Circle({14, 28}, 7), hair);
    c.Fill(Circle({50, 28}, 7), hair);
    c.Fill(Ellipse({24, 38}, 3, 4.5f), kInk);
    c.Fill(Ellipse({40, 38}, 3, 4.5f), kInk);
    c.Fill(Capsule({28, 49}, {36, 49}, 1.5f), Color::Hex("#D0704A"));
    return {name, std::move(c), std::nullopt};
}

KitPicture Body(Color cloth, Color trim, const std::string& name) {
    KitCanvas c(48, 56);
    Inked(c, RoundedBox4(5, 4, 43, 52, 14, 14, 6, 6), cloth);
    c.Fill(RoundedBox(5, 36, 43, 42, 0), trim);
    return {name, std::move(c), std::nullopt};
}

KitPicture Arm(Color cloth, const std::string& name) {
    KitCanvas c(20, 44);
    Inked(c, Capsule({10, 9}, {10, 28}, 6.5f), cloth);
    Inked(c, Circle({10, 35}, 6), kSkin);
    return {name, std::move(c), std::nullopt};
}

KitPicture Leg(const char* name) {
    KitCanvas c(22, 44);
    Inked(c, Capsule({11, 8}, {11, 30}, 7), kTrousers);
    Inked(c, RoundedBox(3, 32, 20, 41, 4), kBrown);
    return {name, std::move(c), std::nullopt};
}

KitPicture Shadow() {
    KitCanvas c(72, 24);
    c.Fill(Ellipse({36, 12}, 30, 8), kInk.WithAlpha(0.45f), 6);
    return {"Figure/shadow", std::move(c), std::nullopt};
}

}  // namespace

std::vector<KitPicture> FigurePictures() {
    std::vector<KitPicture> out;
    out.push_back(Head(kHair, "Figure/head"));
    out.push_back(Body(kCloth, kGold, "Figure/body"));
    out.push_back(Arm(kCloth, "Figure/arm_left"));
    out.push_back(Arm(kCloth, "Figure/arm_right"));
    out.push_back(Leg("Figure/leg_left"));
    out.push_back(Leg("Figure/leg_right"));
    out.push_back(Shadow());
    return out;
}

std::vector<KitPicture> CharacterFigurePictures() {
    std::vector<KitPicture> out;
    for (int p = 0; p < kCharacterTones; ++p) {
        const CharacterTone& t = ToneOfPalette(p);
        const std::string suffix = "_" + std::to_string(p);
        out.push_back(Head(t.hair, "Figure/head" + suffix, true));
        out.push_back(Body(t.cloth, t.trim, "Figure/body" + suffix));
        out.push_back(Arm(t.cloth, "Figure/arm_left" + suffix));
        out.push_back(Arm(t.cloth, "Figure/arm_right" + suffix));
    }
    return out;
}

}  // namespace Kit
