#include "tools/kit/KitAssist.h"

#include "tools/kit/KitIcons.h"
#include "tools/kit/KitPalette.h"

namespace Kit {

using namespace Palette;

std::vector<KitPicture> AssistPictures() {
    KitCanvas c(160, 160);
    // The kite: a diamond in the player's blue, its spars in ink.
    Shape kite = Polygon({{80, 6}, {150, 70}, {80, 150}, {10, 70}});
    c.Fill(Grow(kite, 4), kInk);
    c.Fill(kite, VerticalGradient(kBlue.top, kBlue.bottom, 6, 150));
    c.Fill(Polygon({{78, 8}, {82, 8}, {82, 148}, {78, 148}}), kInk.WithAlpha(0.7f));
    c.Fill(Polygon({{12, 68}, {148, 68}, {148, 72}, {12, 72}}), kInk.WithAlpha(0.7f));
    // The rider: a head and a body, with the lens glinting gold at the front.
    c.Fill(Circle({80, 58}, 17), kInk);
    c.Fill(Circle({80, 58}, 14), Color::Hex("#FCE3C8"));
    c.Fill(RoundedBox(64, 74, 96, 106, 8), kInk);
    c.Fill(RoundedBox(67, 77, 93, 103, 6), kRed.bottom);
    c.Fill(Circle({118, 62}, 11), kInk);
    c.Fill(Circle({118, 62}, 8), RadialGradient(kWhite, kGold, {115, 59}, 10));
    return {{"Battle/ba_obj_assist_00", std::move(c), std::nullopt}};
}

}  // namespace Kit
