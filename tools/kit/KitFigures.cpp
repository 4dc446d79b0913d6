#include "tools/kit/KitFigures.h"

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

KitPicture Head() {
    KitCanvas c(64, 64);
    Inked(c, Circle({32, 34}, 24), kSkin);
    c.Fill(Intersect(Circle({32, 32}, 26), RoundedBox(0, 0, 64, 26, 0)), kHair);
    c.Fill(Circle({14, 28}, 7), kHair);
    c.Fill(Circle({50, 28}, 7), kHair);
    c.Fill(Ellipse({24, 38}, 3, 4.5f), kInk);
    c.Fill(Ellipse({40, 38}, 3, 4.5f), kInk);
    c.Fill(Capsule({28, 49}, {36, 49}, 1.5f), Color::Hex("#D0704A"));
    return {"Figure/head", std::move(c), std::nullopt};
}

KitPicture Body() {
    KitCanvas c(48, 56);
    Inked(c, RoundedBox4(5, 4, 43, 52, 14, 14, 6, 6), kCloth);
    c.Fill(RoundedBox(5, 36, 43, 42, 0), kGold);
    return {"Figure/body", std::move(c), std::nullopt};
}

KitPicture Arm(const char* name) {
    KitCanvas c(20, 44);
    Inked(c, Capsule({10, 9}, {10, 28}, 6.5f), kCloth);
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
    out.push_back(Head());
    out.push_back(Body());
    out.push_back(Arm("Figure/arm_left"));
    out.push_back(Arm("Figure/arm_right"));
    out.push_back(Leg("Figure/leg_left"));
    out.push_back(Leg("Figure/leg_right"));
    out.push_back(Shadow());
    return out;
}

}  // namespace Kit
