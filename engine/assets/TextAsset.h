// A text or binary resource: its bytes as they are in the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes)
        : Asset(std::move(name)), bytes_(std::move(bytes)) {}
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
