/*
 * Collects the body in memory and, once the transfer has succeeded, checks its CRC-32 and opens it
 * as an AssetBundle. A failure is left in error_, and bundle_ then stays null.
 */
#include "engine/net/DownloadHandlerAssetBundle.h"

#include <zlib.h>

#include <algorithm>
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
    // WebRequest::Finish looks at the handler's error after Complete, so text set here turns a
    // successful transfer into a failed request.
    if (!bundle_) error_ = "damaged asset bundle: " + why;
}

std::uint32_t DownloadHandlerAssetBundle::Crc32(const std::vector<std::uint8_t>& bytes) {
    // zlib takes its length as uInt: feed it in pieces so any size is covered.
    uLong c = crc32(0L, Z_NULL, 0);
    const std::uint8_t* p = bytes.data();
    for (std::size_t left = bytes.size(); left > 0;) {
        // At most 1 GiB a round: 2.5 GiB goes in as 1, 1 and 0.5. Empty input skips the loop and
        // gives 0.
        auto n = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        c = crc32(c, p, n);
        p += n;
        left -= n;
    }
    return static_cast<std::uint32_t>(c);
}

}  // namespace engine
