// The reply of one file download: its status, its file name and its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"

namespace Vornex::Network {

class DownloadResponse {
public:
    std::int64_t ResponseCode() const { return responseCode_; }
    // The URL's last segment without its extension.
    const std::string& FileName() const { return fileName_; }
    const std::vector<std::uint8_t>& Data() const { return data_; }

    DownloadResponse& Parse(const engine::WebRequest& request);

private:
    std::int64_t responseCode_ = 0;
    std::string fileName_;
    std::vector<std::uint8_t> data_;
};

}  // namespace Vornex::Network
