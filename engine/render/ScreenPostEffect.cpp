/*
 * Draws full-frame effects on the CPU, straight into the finished frame's pixels. ApplyAll walks
 * the runtime's effects and calls Apply on those that are active with an amount above 0, so a
 * later effect works on the output of the earlier ones. Apply clamps the amount to a strength t,
 * then either hands the frame to the blur or decides a colour pixel by pixel. Writes go through
 * Pack, which keeps the alpha of the pixel being replaced.
 */
#include "engine/render/ScreenPostEffect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct Rgb {
    float r, g, b;
};

Rgb Unpack(std::uint32_t p) {
    return {static_cast<float>((p >> 16) & 255), static_cast<float>((p >> 8) & 255),
            static_cast<float>(p & 255)};
}

// Adding 0.5 before the cast rounds to the nearest value: 127.6 becomes 128. Because the clamp
// comes first, the largest sum is 255.5, which still cuts to 255, so no channel spills into its
// neighbour.
std::uint32_t Pack(std::uint32_t original, Rgb c) {
    auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
    };
    return (original & 0xFF000000u) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The step is made on a byte pointer because pitch counts bytes, and a row may be longer than
// width * 4.
std::uint32_t* Row(std::uint32_t* pixels, int pitch, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pitch);
}

// A band pattern: inside each of `bands` bands, the middle `amount` of it is covered.
bool InBand(int at, int length, float bands, float amount) {
    if (amount >= 1) return true;
    if (amount <= 0 || length <= 0) return false;
    const float n = bands < 1 ? 1 : bands;
    // Scales the pixel's centre to bands and keeps the fraction, its place within one band. With
    // length 100, 2 bands and amount 0.5, pixel 25 gives 0.51, which is 0.02 from the middle after
    // doubling, so it is covered; pixel 0 gives 0.01, which is 0.98 away, so it is not.
    float f = (static_cast<float>(at) + 0.5f) * n / static_cast<float>(length);
    f -= std::floor(f);
    return std::fabs(f - 0.5f) * 2 < amount;
}

// Blurs rows, then columns, which together average a square. A running sum gains one pixel and
// loses one at each step, so the cost per pixel does not grow with the radius.
void BoxBlur(std::uint32_t* pixels, int width, int height, int pitch, int radius) {
    if (radius < 1) return;
    std::vector<Rgb> line;
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            line.resize(static_cast<std::size_t>(length));
            // The line is copied first because the pixels are overwritten in place while later
            // averages still need their old values.
            for (int k = 0; k < length; ++k) line[static_cast<std::size_t>(k)] = Unpack(*at(i, k));
            Rgb sum{0, 0, 0};
            int n = 0;
            // Fills the window for pixel 0, cut off at the line's end when the radius is longer
            // than the line.
            for (int k = 0; k <= std::min(radius, length - 1); ++k) {
                const Rgb& c = line[static_cast<std::size_t>(k)];
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                ++n;
            }
            for (int k = 0; k < length; ++k) {
                std::uint32_t* p = at(i, k);
                *p = Pack(*p, {sum.r / n, sum.g / n, sum.b / n});
                // Moves the window on to pixel k + 1. Only pixels inside the line count in n, so
                // edges average fewer: with radius 2 and length 5, n runs 3, 4, 5, 4, 3.
                const int add = k + radius + 1, drop = k - radius;
                if (add < length) {
                    const Rgb& c = line[static_cast<std::size_t>(add)];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++n;
                }
                if (drop >= 0) {
                    const Rgb& c = line[static_cast<std::size_t>(drop)];
                    sum = {sum.r - c.r, sum.g - c.g, sum.b - c.b};
                    --n;
                }
            }
        }
    };
    pass(height, width, [&](int y, int x) { return Row(pixels, pitch, y) + x; });
    pass(width, height, [&](int x, int y) { return Row(pixels, pitch, y) + x; });
}

}  // namespace

// For an unknown name, out keeps the value it had.
bool ScreenPostEffect::PassForShader(std::string_view shaderName, Pass& out) {
    if (shaderName == "Custom/SlitHorizontal")
        out = Pass::SlitHorizontal;
    else if (shaderName == "Custom/SlitVertical")
        out = Pass::SlitVertical;
    else if (shaderName == "Custom/Hole")
        out = Pass::Hole;
    else
        return false;
    return true;
}

void ScreenPostEffect::Apply(std::uint32_t* pixels, int width, int height, int pitch) const {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    if (!pixels || width <= 0 || height <= 0 || t <= 0) return;
    const Rgb over{color.r * 255, color.g * 255, color.b * 255};
    if (pass == Pass::Blur) {
        // The radius grows with the strength: size 30 at t 0.5 blurs by 15 pixels. A product that
        // rounds to 0 leaves the frame unchanged.
        BoxBlur(pixels, width, height, pitch, static_cast<int>(std::lround(size * t)));
        return;
    }
    // The hole's radius shrinks from the farthest corner to nothing.
    const float cx = centre.x * width, cy = (1 - centre.y) * height;
    // Taking the larger distance on each axis finds the farthest corner wherever the centre lies.
    // In a 200 by 100 frame centred at (0.5, 0.5), far is about 111.8, and t 0.5 leaves a radius
    // of about 55.9. cy is flipped because rows run down from the top while centre.y counts up.
    const float far = std::sqrt(std::max(cx, width - cx) * std::max(cx, width - cx) +
                                std::max(cy, height - cy) * std::max(cy, height - cy));
    const float radius = (1 - t) * far;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = Row(pixels, pitch, y);
        // A horizontal slit covers whole rows, so the test is made once per row.
        const bool rowBand = pass == Pass::SlitHorizontal && InBand(y, height, size, t);
        for (int x = 0; x < width; ++x) {
            std::uint32_t& p = row[x];
            switch (pass) {
                case Pass::Tint: {
                    Rgb c = Unpack(p);
                    p = Pack(p, Mix(c, {c.r * color.r, c.g * color.g, c.b * color.b}, t));
                    break;
                }
                case Pass::Flash:
                    p = Pack(p, Mix(Unpack(p), over, t));
                    break;
                case Pass::SlitHorizontal:
                    if (rowBand) p = Pack(p, over);
                    break;
                case Pass::SlitVertical:
                    if (InBand(x, width, size, t)) p = Pack(p, over);
                    break;
                case Pass::Hole: {
                    const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                    // The test on t closes the hole completely: at radius 0, a pixel centred
                    // exactly on the hole has distance 0, which is not greater than the radius.
                    if (t >= 1 || std::sqrt(dx * dx + dy * dy) > radius) p = Pack(p, over);
                    break;
                }
                case Pass::Blur:
                    break;
            }
        }
    }
}

bool ScreenPostEffect::AnyOn(Runtime& runtime) {
    // Stops at the first effect that is on and touches no pixels.
    for (ScreenPostEffect* effect : runtime.FindObjectsOfType<ScreenPostEffect>())
        if (effect->IsActiveAndEnabled() && effect->amount > 0) return true;
    return false;
}

bool ScreenPostEffect::ApplyAll(Runtime& runtime, std::uint32_t* pixels, int width, int height,
                                int pitch) {
    bool any = false;
    for (ScreenPostEffect* effect : runtime.FindObjectsOfType<ScreenPostEffect>()) {
        if (!effect->IsActiveAndEnabled() || effect->amount <= 0) continue;
        effect->Apply(pixels, width, height, pitch);
        any = true;
    }
    return any;
}

}  // namespace engine
