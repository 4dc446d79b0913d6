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
                   std::optional<std::string> hash = std::nullopt,
                   Content content = Content::Plain);

    const std::string& DownloadUrl() const { return downloadUrl_; }
    std::int64_t MajorVersion() const { return majorVersion_; }
    std::int64_t Revision() const { return revision_; }
    // The SHA-256 the file must have, in hex; none: not checked. A value that is no 64-digit
    // hex text (the empty text too) fails every file.
    const std::optional<std::string>& Hash() const { return hash_; }
    Content ContentKind() const { return content_; }
    // Redirects are followed only within this URL's scheme, host and port; none by default.
    void SetRedirectBase(std::string baseUrl) { redirectBase_ = std::move(baseUrl); }
    const std::string& RedirectBase() const { return redirectBase_; }
    const std::optional<ObservableWebRequest::Headers>& RequestHeaders() const { return headers_; }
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
    std::optional<std::string> hash_;
    Content content_;
    std::string redirectBase_;
};

}  // namespace Vornex::Network
