// One HTTP request of the engine: method, headers, body, handlers, progress and result.
//
// Requests run on libcurl's multi interface on the driver's worker thread, at the network's
// pace; completion callbacks run on the main thread, in the first frame step after the transfer
// ended. The per-request timeout counts unscaled runtime seconds, so it follows the frame clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/DownloadHandler.h"
#include "engine/task/Task.h"

namespace engine {

class WebRequest;
class WebRequestDriver;
struct WebTransfer;

// Awaitable handle of a sent request; done once the request has finished in any way.
class WebRequestAsyncOperation : public KeepWaiting {
public:
    explicit WebRequestAsyncOperation(WebRequest* request) : request_(request) {}
    bool IsDone() const;
    // Download progress of the request, 0..1.
    float Progress() const;
    bool keepWaiting() override { return !IsDone(); }
    // Runs once, on the main thread, when the request finishes (at once when already done).
    void OnCompleted(std::function<void(WebRequestAsyncOperation&)> callback);
    WebRequest* Request() const { return request_; }

private:
    friend class WebRequest;
    WebRequest* request_;
    std::function<void(WebRequestAsyncOperation&)> completed_;
};

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

class WebRequest {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Ordered name-value pairs; order is kept on the wire.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Throws std::invalid_argument for a URL holding a NUL (the C APIs would cut it there).
    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // The usual requests, each with a memory download handler.
    static std::unique_ptr<WebRequest> Get(std::string url);
    // Form POST of fields, URL-encoded as application/x-www-form-urlencoded.
    static std::unique_ptr<WebRequest> Post(std::string url, const Fields& fields);
    // Form POST of a text, URL-encoded like a form value.
    static std::unique_ptr<WebRequest> Post(std::string url, const std::string& text);
    // POST of bytes sent unchanged.
    static std::unique_ptr<WebRequest> PostBytes(std::string url, Bytes body,
                                                 std::string contentType = {});
    static std::unique_ptr<WebRequest> Put(std::string url, Bytes body);
    static std::unique_ptr<WebRequest> Delete(std::string url);
    // GET into a DownloadHandlerAssetBundle; a body that is no sound bundle, or whose CRC-32
    // differs from a non-zero crc, fails the request with the reason.
    static std::unique_ptr<WebRequest> GetAssetBundle(std::string url, std::uint32_t version = 0,
                                                      std::uint32_t crc = 0);
    static std::string EscapeUrl(const std::string& text);

    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    void SetMethod(std::string method);
    // Throws for a header name or value that would break the request line (CR, LF, colon in names).
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::string GetRequestHeader(const std::string& name) const;
    // A request never waits for ever on a silent server unless told to: the default limit.
    static constexpr int kDefaultTimeoutSeconds = 60;
    // Seconds; 0 means no limit.
    int Timeout() const { return timeoutSeconds_; }
    void SetTimeout(int seconds);

    // No redirect is followed by default: a 3xx finishes the request as an HTTP error. With a
    // base URL set, a GET follows redirects whose target keeps that URL's scheme, host and
    // port (at most kMaxRedirects); any other target finishes it as the 3xx.
    static constexpr int kMaxRedirects = 10;
    void FollowRedirectsWithin(std::string baseUrl);
    // True when a URL has the scheme, host and port of the base (names compared without case).
    static bool IsSameOrigin(const std::string& url, const std::string& baseUrl);

    // A bulk request (one file of a long list) waits on the worker while
    // WebRequestDriver::kBulkTransfers others run; its timeout counts from its start. Other
    // requests never wait behind bulk ones.
    void SetBulk(bool bulk);
    bool IsBulk() const { return bulk_; }

    void SetUploadHandler(std::unique_ptr<UploadHandlerRaw> handler);
    UploadHandlerRaw* GetUploadHandler() const { return upload_.get(); }
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
    DownloadHandler* GetDownloadHandler() const { return download_.get(); }

    // Starts the transfer; a request is sent once.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Stops a transfer in flight; it finishes with the error "Request aborted".
    void Abort();
    // Releases the transfer and the handlers; the request reads as aborted if it was running.
    void Dispose();

    bool IsDone() const { return result_ != WebRequestResult::InProgress; }
    WebRequestResult Result() const { return result_; }
    // Transport failures, aborts and timeouts.
    bool IsNetworkError() const { return result_ == WebRequestResult::ConnectionError; }
    // A status of 300 or above (a redirect that was not followed included).
    bool IsHttpError() const { return result_ == WebRequestResult::ProtocolError; }
    // Empty on success; set for transport failures and for statuses of 300 and above.
    const std::string& Error() const { return error_; }
    // 0 until a server has answered.
    long ResponseCode() const { return responseCode_; }
    std::string GetResponseHeader(const std::string& name) const;
    // Names as the server sent them; the last of repeated headers wins.
    const std::map<std::string, std::string>& GetResponseHeaders() const {
        return responseHeaders_;
    }
    float UploadProgress() const;
    float DownloadProgress() const;
    std::uint64_t UploadedBytes() const;
    std::uint64_t DownloadedBytes() const;

private:
    friend class WebRequestDriver;
    friend class WebRequestAsyncOperation;
    void Finish(WebRequestResult result, std::string error);
    // A GET or HEAD without a body whose redirects within redirectBase_ are followed.
    bool MayFollowRedirects() const {
        return !redirectBase_.empty() && !upload_ && (method_ == "GET" || method_ == "HEAD");
    }
    // Sets up the transfer of this request for the driver's worker; throws if libcurl cannot.
    std::shared_ptr<WebTransfer> MakeTransfer();
    void NotifyCompleted();

    std::string url_;
    std::string method_;
    Fields requestHeaders_;
    int timeoutSeconds_ = kDefaultTimeoutSeconds;
    std::unique_ptr<UploadHandlerRaw> upload_;
    std::unique_ptr<DownloadHandler> download_;
    std::shared_ptr<WebRequestAsyncOperation> operation_;
    bool sent_ = false;
    bool disposed_ = false;
    bool bulk_ = false;

    WebRequestResult result_ = WebRequestResult::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::map<std::string, std::string> responseHeaders_;
    std::uint64_t uploaded_ = 0, uploadTotal_ = 0, downloaded_ = 0, downloadTotal_ = 0;

    std::string redirectBase_;

    // Owned by the driver while the request runs.
    WebRequestDriver* driver_ = nullptr;
    std::shared_ptr<WebTransfer> transfer_;
    double deadline_ = 0;  // 0: none, or not yet started (a bulk request waiting for a slot)
};

}  // namespace engine
