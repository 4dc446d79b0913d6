// A picture: encoded PNG bytes and size from resources and bundles, and pixels that
// materials, blits and screen read-back draw to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    // A blank picture of the given size.
    Texture2D(int width, int height, std::string name = {});
    // A picture held as its encoded bytes; its pixels read blank until drawn to.
    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> encoded);
    // Throws std::runtime_error when the bytes are no PNG.
    static std::shared_ptr<Texture2D> FromPng(std::string name, std::vector<std::uint8_t> png);

    // Empty for a picture made in memory.
    const std::vector<std::uint8_t>& EncodedBytes() const { return encoded_; }

    // Outside the picture, reads give a blank pixel and writes do nothing.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Row by row (y * Width() + x); empty for an encoded picture not drawn to yet.
    const std::vector<Color32>& Pixels() const { return pixels_; }
    // Copies a rectangle of the screen as last drawn into this texture at (destX, destY).
    void ReadPixels(const Rect& source, int destX, int destY);
    void Apply() { ++applyCount_; }
    int ApplyCount() const { return applyCount_; }

private:
    std::vector<std::uint8_t> encoded_;
    std::vector<Color32> pixels_;
    int applyCount_ = 0;
};

}  // namespace engine
