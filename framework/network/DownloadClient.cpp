#include "framework/network/DownloadClient.h"

#include "framework/assets/AssetFileName.h"

namespace Vornex::Network {

DownloadClient::DownloadClient(std::string downloadUrl, std::int64_t majorVersion,
                               std::int64_t revision,
                               std::optional<ObservableWebRequest::Headers> headers,
                               std::optional<std::string> hash, Content content)
    : downloadUrl_(std::move(downloadUrl)),
      majorVersion_(majorVersion),
      revision_(revision),
      headers_(std::move(headers)),
      hash_(std::move(hash)),
      content_(content) {}

std::string DownloadClient::FileName() const {
    std::size_t end = downloadUrl_.find_first_of("?#");
    return AssetFileName::Unescape(AssetFileName::WithoutExtension(downloadUrl_.substr(0, end)));
}

engine::rx::Observable<DownloadClient::ResponsePtr> DownloadClient::Call() {
    return ExecuteGet(downloadUrl_, headers_.value_or(ObservableWebRequest::Headers{}), {},
                      redirectBase_);
}

}  // namespace Vornex::Network
