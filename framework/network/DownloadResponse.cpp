#include "framework/network/DownloadResponse.h"

#include "engine/net/DownloadHandler.h"
#include "framework/assets/AssetFileName.h"

namespace Vornex::Network {

namespace {
// The URL's path without query or fragment.
std::string PathOf(const std::string& url) {
    std::size_t end = url.find_first_of("?#");
    return end == std::string::npos ? url : url.substr(0, end);
}
}  // namespace

DownloadResponse& DownloadResponse::Parse(const engine::WebRequest& request) {
    responseCode_ = request.ResponseCode();
    fileName_ = AssetFileName::Unescape(AssetFileName::WithoutExtension(PathOf(request.Url())));
    auto* handler = request.GetDownloadHandler();
    // The body is taken rather than copied: the finished request is read by this parse alone,
    // and a large file would otherwise be copied on the main thread.
    if (auto* buffer = dynamic_cast<engine::DownloadHandlerBuffer*>(handler))
        data_ = buffer->TakeData();
    else
        data_ = handler ? handler->Data() : std::vector<std::uint8_t>();
    return *this;
}

}  // namespace Vornex::Network
