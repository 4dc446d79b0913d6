// A picture resource: its encoded PNG bytes and the size read from the PNG header.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class Texture2D : public Asset {
public:
    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> encoded)
        : Asset(std::move(name)), width_(width), height_(height), encoded_(std::move(encoded)) {}
    // Throws std::runtime_error when the bytes are no PNG.
    static std::shared_ptr<Texture2D> FromPng(std::string name, std::vector<std::uint8_t> png);
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& EncodedBytes() const { return encoded_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> encoded_;
};

}  // namespace engine
