// The one palette every kit picture is painted from.
#pragma once

#include "tools/kit/KitCanvas.h"

namespace Kit::Palette {

inline const Color kInk = Color::Hex("#4A3222");        // outlines of glyphs and rims
inline const Color kCream = Color::Hex("#FFF3D6");      // panels
inline const Color kCreamDeep = Color::Hex("#F5DFB4");  // panel bottoms
inline const Color kCreamRim = Color::Hex("#C8965A");   // panel rims
inline const Color kBrown = Color::Hex("#5A3B26");      // bars and dark panels
inline const Color kBrownDeep = Color::Hex("#3B2616");
inline const Color kGold = Color::Hex("#FFC83A");
inline const Color kWhite = Color::Hex("#FFFFFF");

// A coloured face: its top and bottom and the rim around it.
struct Tone {
    Color top, bottom, rim;
};
inline const Tone kOrange{Color::Hex("#FFB347"), Color::Hex("#F07A10"), Color::Hex("#A84E08")};
inline const Tone kBlue{Color::Hex("#6EC3F5"), Color::Hex("#2F86D8"), Color::Hex("#1B528F")};
inline const Tone kGrey{Color::Hex("#D2D2D2"), Color::Hex("#9C9C9C"), Color::Hex("#686868")};
inline const Tone kGreen{Color::Hex("#94E36A"), Color::Hex("#44B035"), Color::Hex("#2A6E20")};
inline const Tone kRed{Color::Hex("#FF7C70"), Color::Hex("#E03B30"), Color::Hex("#8E1C14")};

}  // namespace Kit::Palette
