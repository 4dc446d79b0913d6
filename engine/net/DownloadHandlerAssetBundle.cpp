#include "engine/net/DownloadHandlerAssetBundle.h"

#include <array>
#include <cstdio>

namespace engine {

bool DownloadHandlerAssetBundle::ReceiveData(const std::uint8_t* data, std::size_t size) {
    data_.insert(data_.end(), data, data + size);
    return true;
}

void DownloadHandlerAssetBundle::Complete(bool succeeded) {
    DownloadHandler::Complete(succeeded);
    if (!succeeded) return;
    if (crc_ != 0) {
        std::uint32_t actual = Crc32(data_);
        if (actual != crc_) {
            char text[64];
            std::snprintf(text, sizeof text, "asset bundle CRC %08x, expected %08x", actual, crc_);
            error_ = text;
            return;
        }
    }
    std::string why;
    bundle_ = AssetBundle::LoadFromMemory(data_, &why);
    if (!bundle_) error_ = "damaged asset bundle: " + why;
}

std::uint32_t DownloadHandlerAssetBundle::Crc32(const std::vector<std::uint8_t>& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace engine
