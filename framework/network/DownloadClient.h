// The GET client of one downloadable file: its URL, the version to record once it is saved,
// and what the saved copy must be.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/network/DownloadClientBase.h"
#include "framework/network/DownloadResponse.h"

namespace Vornex::Network {

class DownloadClient : public DownloadClientBase<DownloadResponse> {
public:
    // How a downloaded file is checked before it is saved.
    enum class Content { Plain, AssetBundle };

    DownloadClient(std::string downloadUrl, std::int64_t majorVersion, std::int64_t revision,
                   std::optional<ObservableWebRequest::Headers> headers = std::nullopt,
                   std::string hash = {}, Content content = Content::Plain);

    const std::string& DownloadUrl() const { return downloadUrl_; }
    std::int64_t MajorVersion() const { return majorVersion_; }
    std::int64_t Revision() const { return revision_; }
    // The lowercase hex SHA-256 the file must have; empty: not checked.
    const std::string& Hash() const { return hash_; }
    Content ContentKind() const { return content_; }
    // The URL's file name without extension: the name the file is saved and recorded under.
    std::string FileName() const;

    // One shared request: every subscriber sees the same transfer. A file download shows no
    // loading indicator and handles no error itself (the hooks of the base do nothing).
    engine::rx::Observable<ResponsePtr> Call() override;

private:
    std::string downloadUrl_;
    std::int64_t majorVersion_;
    std::int64_t revision_;
    std::optional<ObservableWebRequest::Headers> headers_;
    std::string hash_;
    Content content_;
};

}  // namespace Vornex::Network
