/*
 * Turns hexadecimal texts into engine colours and adjusts the brightness and alpha of existing
 * ones. HexToColor strips the prefixes, then reads the digits pair by pair through Channel and
 * HexDigit, which throws on a bad character. The untouched input travels along so that an error
 * quotes what the caller passed.
 */
#include "framework/ext/ExColor.h"

#include <limits>
#include <string>

#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

namespace {
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// Searches from the start after each erase, so a token formed by the closing gap goes too: "00xx"
// becomes "0x" and then empty.
void RemoveAll(std::string& s, std::string_view token) {
    for (auto pos = s.find(token); pos != std::string::npos; pos = s.find(token))
        s.erase(pos, token.size());
}

int HexDigit(char c, std::string_view text) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw FormatError("Not a hexadecimal colour: \"" + std::string(text) + "\"");
}

float Channel(const std::string& hex, std::size_t at, std::string_view text) {
    return (HexDigit(hex[at], text) * 16 + HexDigit(hex[at + 1], text)) / 255.0f;
}

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
}  // namespace

engine::Color ExColor::HexToColor(const char* text) {
    if (!text) throw ArgumentNullError("hex");
    return HexToColor(std::string_view(text));
}

engine::Color ExColor::HexToColor(std::string_view text) {
    std::string hex(text);
    RemoveAll(hex, "0x");
    RemoveAll(hex, "#");
    // Channel indexes the string unchecked, so six characters must be there before the reads at 0
    // to 5.
    if (hex.size() < 6)
        throw ArgumentOutOfRangeError(
            "hex",
            "A colour needs six or eight hexadecimal digits, got \"" + std::string(text) + "\"");
    engine::Color c{Channel(hex, 0, text), Channel(hex, 2, text), Channel(hex, 4, text), 1.0f};
    if (hex.size() == 8) c.a = Channel(hex, 6, text);
    return c;
}

engine::Color ExColor::WithBrightness(engine::Color c, float brightness) {
    float k = Clamp01(brightness);
    // A zero sum would make the division below one by zero, so black becomes a grey of brightness
    // k instead.
    if (IsApproximatelyBlack(c)) return {k, k, k, c.a};
    // One factor for all channels keeps their ratios: {0.2, 0.4, 0.6} at 0.8 gets factor 2 and
    // becomes {0.4, 0.8, 1.2}, unclamped.
    float factor = k / Brightness(c);
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

bool ExColor::IsApproximatelyBlack(engine::Color c) {
    return c.r + c.g + c.b <= kEpsilon;
}

bool ExColor::IsApproximatelyWhite(engine::Color c) {
    return c.r + c.g + c.b >= 1 - kEpsilon;
}

engine::Color ExColor::WithAlpha(engine::Color c, float alpha) {
    return {c.r, c.g, c.b, Clamp01(alpha)};
}

}  // namespace Vornex
