// Colours from integers and hexadecimal texts, lighter and darker shades, brightness and alpha.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Vornex {

class ExColor {
public:
    ExColor() = delete;

    static constexpr float LIGHT_OFFSET = 0.0625f;
    static constexpr float DARKER_FACTOR = 0.9f;

    static engine::Color RGBToColor(int red, int green, int blue) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
    }
    // "RRGGBB" or "RRGGBBAA", with any "0x" and "#" removed first; a bad text is an error.
    static engine::Color HexToColor(std::string_view text);
    static engine::Color HexToColor(const char* text);
    static engine::Color Lighter(engine::Color c) {
        return {c.r + LIGHT_OFFSET, c.g + LIGHT_OFFSET, c.b + LIGHT_OFFSET, c.a};
    }
    // The factor is subtracted from each channel, unclamped.
    static engine::Color Darker(engine::Color c) {
        return {c.r - DARKER_FACTOR, c.g - DARKER_FACTOR, c.b - DARKER_FACTOR, c.a};
    }
    static float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }
    static engine::Color WithBrightness(engine::Color c, float brightness);
    static bool IsApproximatelyBlack(engine::Color c);
    static bool IsApproximatelyWhite(engine::Color c);
    static engine::Color Opaque(engine::Color c) { return {c.r, c.g, c.b, 1.0f}; }
    static engine::Color WithAlpha(engine::Color c, float alpha);
};

}  // namespace Vornex
