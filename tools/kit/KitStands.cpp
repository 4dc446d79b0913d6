/*
 * Paints the parts a standing figure is built from: whole bodies without eyes or mouth, and small
 * canvases for those. The number at the end of a part's name is its palette or variant, and
 * PaintCharacterFigure finds parts by that name. Its offsets rely on the sizes and centres used
 * here, so a moved head or a resized face canvas needs new offsets there.
 */
#include "tools/kit/KitStands.h"

#include <string>

#include "tools/kit/KitLooks.h"
#include "tools/kit/KitPalette.h"

namespace Kit {
namespace {

using namespace Palette;

const Color kSkin = Color::Hex("#FFE0C4");
const Color kBlush = Color::Hex("#F7A79A");

// The outline reaches 3 pixels beyond the shape and covers what was drawn before, so parts must be
// inked from back to front.
void Inked(KitCanvas& c, const Shape& shape, Color color) {
    c.Fill(Grow(shape, 3.0f), kInk);
    c.Fill(shape, color);
}

// Head centre (160, 150), radius 92; the face parts are drawn separately.
KitPicture Body(int palette) {
    const CharacterTone& t = ToneOfPalette(palette);
    KitCanvas c(kStandWidth, kStandHeight);
    // Hair behind the head.
    Inked(c, RoundedBox(58, 80, 262, 330, 70), t.hair);
    // Shoulders and body.
    Inked(c, RoundedBox4(40, 300, 280, 556, 90, 90, 8, 8), t.cloth);
    c.Fill(Polygon({{130, 300}, {190, 300}, {160, 370}}), kSkin);
    c.Fill(RoundedBox(40, 430, 280, 446, 0), t.trim);
    Inked(c, Capsule({160, 236}, {160, 292}, 24), kSkin);
    // Head and fringe.
    Inked(c, Circle({160, 150}, 92), kSkin);
    // The fringe's circle is larger than the head and sits higher, its top at y = 46 against 58,
    // so hair covers the crown; the box cuts it off at y = 118, above the eyes.
    c.Fill(Intersect(Circle({160, 142}, 96), RoundedBox(56, 40, 264, 118, 30)), t.hair);
    c.Fill(Circle({90, 126}, 24), t.hair);
    c.Fill(Circle({230, 126}, 24), t.hair);
    c.Fill(Ellipse({104, 196}, 14, 7), kBlush.WithAlpha(0.7f), 4);
    c.Fill(Ellipse({216, 196}, 14, 7), kBlush.WithAlpha(0.7f), 4);
    return {"Kit/stand_body_" + std::to_string(palette), std::move(c), std::nullopt};
}

// A pair of eyes 160 x 48: 1 open, 2 smiling, 3 closed.
KitPicture Eyes(int variant) {
    KitCanvas c(160, 48);
    // The centres lie 42 either side of the canvas's middle, 80; drawn at x = 80 on the body they
    // fall on 118 and 202, even about the head's centre at 160.
    for (float x : {38.0f, 122.0f}) {
        if (variant == 1) {
            c.Fill(Ellipse({x, 24}, 15, 20), kInk);
            c.Fill(Ellipse({x, 27}, 10, 14), Color::Hex("#3F6FB8"));
            c.Fill(Circle({x - 4, 16}, 4.5f), kWhite);
        } else if (variant == 2) {
            // Since y grows downwards, a middle point at 16 arches the lid up; the closed eye
            // below dips to 30 instead.
            c.Fill(Polyline({{x - 16, 30}, {x, 16}, {x + 16, 30}}, 3.5f), kInk);
        } else {
            c.Fill(Polyline({{x - 16, 22}, {x, 30}, {x + 16, 22}}, 3.5f), kInk);
        }
    }
    return {"Kit/stand_eye_" + std::to_string(variant), std::move(c), std::nullopt};
}

// A mouth 64 x 40: 1 smile, 2 open, 3 flat.
KitPicture Mouth(int variant) {
    // Any variant other than 1 or 2 gives the flat mouth.
    KitCanvas c(64, 40);
    const Color lip = Color::Hex("#B5483A");
    if (variant == 1)
        c.Fill(Polyline({{12, 14}, {32, 26}, {52, 14}}, 3.5f), lip);
    else if (variant == 2)
        Inked(c, Ellipse({32, 20}, 14, 13), Color::Hex("#D9665A"));
    else
        c.Fill(Capsule({18, 20}, {46, 20}, 3.0f), lip);
    return {"Kit/stand_mouth_" + std::to_string(variant), std::move(c), std::nullopt};
}

}  // namespace

// Palettes count from 0, eyes and mouths from 1.
std::vector<KitPicture> StandPictures() {
    std::vector<KitPicture> out;
    for (int p = 0; p < kStandPalettes; ++p) out.push_back(Body(p));
    for (int v = 1; v <= 3; ++v) out.push_back(Eyes(v));
    for (int v = 1; v <= 3; ++v) out.push_back(Mouth(v));
    return out;
}

}  // namespace Kit
