/*
 * Builds a texture asset from PNG bytes by checking the header and reading the size from it; the
 * pixels stay encoded.
 */
#include "engine/assets/Texture2D.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Texture2D> Texture2D::FromPng(std::string name, std::vector<std::uint8_t> png) {
    // The 24 bytes required below reach to the end of the height: width starts at 16, height at
    // 20.
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    if (png.size() < 24 || !std::equal(signature, signature + 8, png.begin()) ||
        std::string(png.begin() + 12, png.begin() + 16) != "IHDR")
        throw std::runtime_error("asset " + name + ": not a PNG picture");
    // Bytes 0, 0, 1, 0 give 256. Widening before the shift keeps a high first byte out of the sign
    // bit.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
               (std::uint32_t(png[at + 2]) << 8) | std::uint32_t(png[at + 3]);
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff)
        throw std::runtime_error("asset " + name + ": PNG with an invalid size");
    return std::make_shared<Texture2D>(std::move(name), static_cast<int>(w), static_cast<int>(h),
                                       std::move(png));
}

}  // namespace engine
