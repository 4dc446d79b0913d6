/*
 * Holds a picture as encoded bytes with a size, as a store of pixels, or both. FromPng reads only
 * the header and decodes no image data, so pixels_ stays empty until the first SetPixel inside the
 * picture creates a blank store. From then on GetPixel reads that store, which holds what was
 * drawn and not the PNG's image. ReadPixels writes through SetPixel and so follows the same rules.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The base constructor runs first and throws on a bad size, before a negative number could turn
// into a huge pixel count here.
Texture2D::Texture2D(int width, int height, std::string name)
    : Texture(width, height, std::move(name)),
      pixels_(static_cast<std::size_t>(width) * height, Color32{}) {}

// EncodedSize skips the size check, so a picture too large for a pixel store can still be held;
// SetPixel then throws on the first write.
Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> encoded)
    : Texture(EncodedSize{}, width, height, std::move(name)), encoded_(std::move(encoded)) {}

std::shared_ptr<Texture2D> Texture2D::FromPng(std::string name, std::vector<std::uint8_t> png) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    if (png.size() < 24 || !std::equal(signature, signature + 8, png.begin()) ||
        std::string(png.begin() + 12, png.begin() + 16) != "IHDR")
        throw std::runtime_error("asset " + name + ": not a PNG picture");
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
               (std::uint32_t(png[at + 2]) << 8) | std::uint32_t(png[at + 3]);
    };
    // Width starts at byte 16, after 8 bytes of signature, 4 of length and 4 of type; height ends
    // at byte 24, hence the minimum above. Bytes 00 00 01 00 read as 256.
    std::uint32_t w = be32(16), h = be32(20);
    // Larger values would not fit the int sizes they are cast to below.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff)
        throw std::runtime_error("asset " + name + ": PNG with an invalid size");
    return std::make_shared<Texture2D>(std::move(name), static_cast<int>(w), static_cast<int>(h),
                                       std::move(png));
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return {};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // An encoded picture gets its pixel store on the first write, under the usual size limit.
    if (pixels_.empty()) {
        CheckSize(width_, height_);
        pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{});
    }
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    IRenderer& renderer = Runtime::Get().Service<RenderSystem>().GetRenderer();
    // Fractions are cut off, so a width of 10.9 copies 10 columns, and a size below 1 copies
    // nothing.
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixel(destX + x, destY + y,
                     renderer.ScreenPixel(static_cast<int>(source.x) + x,
                                          static_cast<int>(source.y) + y));
}

}  // namespace engine
