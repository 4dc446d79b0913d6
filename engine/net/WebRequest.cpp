/*
 * Builds one HTTP request, hands it to WebRequestDriver and records how it ended. Setup ends with
 * SendWebRequest, after which every setter but SetTimeout throws; MakeTransfer then fills a
 * WebTransfer and its curl handle for the worker. There the curl callbacks feed the body to the
 * download handler and gather headers and byte counts in the WebTransfer, which the driver copies
 * back on the main thread. Results are set through Finish, which keeps the first one, and
 * NotifyCompleted later runs the completion callback. Both threads reach the download handler, so
 * the callbacks use it under handlerMutex.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/NetworkReachability.h"
#include "engine/net/WebRequestDriver.h"
#include "engine/net/WebTransfer.h"

namespace engine {
namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for a negative char, which bytes above 127
               // can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() of the reverse iterator points just past the last non-space character, so only the
    // tail goes. A string of spaces is already empty here.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::unique_ptr<WebRequest> WithBuffer(std::unique_ptr<WebRequest> r) {
    r->SetDownloadHandler(std::make_unique<DownloadHandlerBuffer>());
    return r;
}

WebRequest::Bytes ToBytes(const std::string& s) {
    return WebRequest::Bytes(s.begin(), s.end());
}

}  // namespace

// ---- async operation ----

bool WebRequestAsyncOperation::IsDone() const {
    // The request's destructor clears request_, so an operation that outlives its request reads as
    // done and code waiting on it does not hang.
    return !request_ || request_->IsDone();
}

float WebRequestAsyncOperation::Progress() const {
    return request_ ? request_->DownloadProgress() : 1.0f;
}

void WebRequestAsyncOperation::OnCompleted(
    std::function<void(WebRequestAsyncOperation&)> callback) {
    // While driver_ is set, a finished request still waits in the driver's notify list, so the
    // callback is stored for NotifyCompleted. With driver_ cleared that turn has passed, and the
    // callback has to run here.
    if (IsDone() && request_ && request_->driver_ == nullptr) {
        if (callback) callback(*this);
        return;
    }
    // Only one callback is held; a second registration replaces the first.
    completed_ = std::move(callback);
}

// ---- request ----

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)) {
    if (url_.find('\0') != std::string::npos)
        throw std::invalid_argument("WebRequest: the URL holds a NUL byte");
    SetMethod(std::move(method));
}

WebRequest::~WebRequest() {
    // Dispose runs first, so the driver has dropped its pointers to this request before the
    // members go.
    Dispose();
    if (operation_) operation_->request_ = nullptr;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return WithBuffer(std::make_unique<WebRequest>(std::move(url), "GET"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const Fields& fields) {
    std::string body;
    for (auto& [k, v] : fields) {
        // Each pair adds at least "=", so an empty body means the first pair. {"a","1 2"} and
        // {"b","x&y"} give "a=1+2&b=x%26y".
        if (!body.empty()) body += '&';
        body += EscapeUrl(k) + "=" + EscapeUrl(v);
    }
    auto r = WithBuffer(std::make_unique<WebRequest>(std::move(url), "POST"));
    r->SetUploadHandler(
        std::make_unique<UploadHandlerRaw>(ToBytes(body), "application/x-www-form-urlencoded"));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const std::string& text) {
    auto r = WithBuffer(std::make_unique<WebRequest>(std::move(url), "POST"));
    // The whole text is escaped as one value, separators included: "a=1&b=2" is sent as
    // "a%3D1%26b%3D2". Ready-made form text belongs in PostBytes.
    r->SetUploadHandler(std::make_unique<UploadHandlerRaw>(ToBytes(EscapeUrl(text)),
                                                           "application/x-www-form-urlencoded"));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::PostBytes(std::string url, Bytes body,
                                                  std::string contentType) {
    auto r = WithBuffer(std::make_unique<WebRequest>(std::move(url), "POST"));
    r->SetUploadHandler(
        std::make_unique<UploadHandlerRaw>(std::move(body), std::move(contentType)));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, Bytes body) {
    auto r = WithBuffer(std::make_unique<WebRequest>(std::move(url), "PUT"));
    r->SetUploadHandler(std::make_unique<UploadHandlerRaw>(std::move(body)));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, std::uint32_t version,
                                                       std::uint32_t crc) {
    auto r = std::make_unique<WebRequest>(std::move(url), "GET");
    r->SetDownloadHandler(std::make_unique<DownloadHandlerAssetBundle>(version, crc));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::Delete(std::string url) {
    return WithBuffer(std::make_unique<WebRequest>(std::move(url), "DELETE"));
}

std::string WebRequest::EscapeUrl(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The loop works on bytes, so a UTF-8 character becomes one escape per byte. unsigned char
    // keeps c >> 4 within 0 to 15, the range of hex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // '/' is 0x2F: the high half 2 and the low half 15 give "%2F".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void WebRequest::SetMethod(std::string method) {
    if (sent_) throw std::logic_error("WebRequest: the method cannot change after sending");
    // The empty name needs its own test, since any_of is false for an empty range. Case is kept,
    // and MakeTransfer compares with "GET", "HEAD" and "POST" exactly.
    if (method.empty() ||
        std::any_of(method.begin(), method.end(), [](unsigned char c) { return !std::isalpha(c); }))
        throw std::invalid_argument("WebRequest: invalid method \"" + method + "\"");
    method_ = std::move(method);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_) throw std::logic_error("WebRequest: headers cannot change after sending");
    // A CR or LF would let a value start a header line of its own, and a NUL would cut the C
    // string given to curl_slist_append. Names also may not hold a colon or white space, which
    // would move the split between name and value.
    auto bad = [](const std::string& s, bool isName) {
        return std::any_of(s.begin(), s.end(), [isName](unsigned char c) {
            return c == '\r' || c == '\n' || c == 0 || (isName && (c == ':' || std::isspace(c)));
        });
    };
    if (name.empty() || bad(name, true))
        throw std::invalid_argument("WebRequest: invalid header name \"" + name + "\"");
    if (bad(value, false))
        throw std::invalid_argument("WebRequest: invalid value for header " + name);
    // Setting a header again, in whatever case, replaces its value but keeps its place and first
    // spelling, so no name is sent twice.
    for (auto& [k, v] : requestHeaders_)
        if (EqualsIgnoreCase(k, name)) {
            v = value;
            return;
        }
    requestHeaders_.emplace_back(name, value);
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    for (auto& [k, v] : requestHeaders_)
        if (EqualsIgnoreCase(k, name)) return v;
    return {};
}

// Allowed after sending too. A deadline already set does not move, but a running request that had
// no limit gets one, counted from the driver's next step.
void WebRequest::SetTimeout(int seconds) {
    if (seconds < 0) throw std::invalid_argument("WebRequest: negative timeout");
    timeoutSeconds_ = seconds;
}

void WebRequest::FollowRedirectsWithin(std::string baseUrl) {
    if (sent_) throw std::logic_error("WebRequest: the redirect rule cannot change after sending");
    redirectBase_ = std::move(baseUrl);
}

// Lets libcurl split both URLs so that they are compared as it will use them. A URL that cannot be
// parsed matches nothing, not even itself.
bool WebRequest::IsSameOrigin(const std::string& url, const std::string& baseUrl) {
    struct Origin {
        std::string scheme, host, port;
        bool ok = false;
    };
    auto origin = [](const std::string& text) {
        Origin o;
        CURLU* u = curl_url();
        if (!u) return o;
        if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
            char *scheme = nullptr, *host = nullptr, *port = nullptr;
            if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
                curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
                o.scheme = scheme;
                o.host = host;
                o.port = port;
                o.ok = true;
            }
            // The parts are allocated by libcurl and freed here on success and failure alike;
            // those never filled are still null, which curl_free accepts.
            curl_free(scheme);
            curl_free(host);
            curl_free(port);
        }
        curl_url_cleanup(u);
        return o;
    };
    Origin a = origin(url), b = origin(baseUrl);
    return a.ok && b.ok && EqualsIgnoreCase(a.scheme, b.scheme) &&
           EqualsIgnoreCase(a.host, b.host) && a.port == b.port;
}

void WebRequest::SetBulk(bool bulk) {
    if (sent_) throw std::logic_error("WebRequest: a request cannot turn bulk after sending");
    bulk_ = bulk;
}

void WebRequest::SetUploadHandler(std::unique_ptr<UploadHandlerRaw> handler) {
    if (sent_) throw std::logic_error("WebRequest: the upload handler cannot change after sending");
    upload_ = std::move(handler);
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    if (sent_)
        throw std::logic_error("WebRequest: the download handler cannot change after sending");
    download_ = std::move(handler);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (disposed_) throw std::logic_error("WebRequest: sent after Dispose");
    if (sent_) throw std::logic_error("WebRequest: a request is sent only once");
    // Set before the driver is involved, so the setup is frozen from here on, even when no
    // transfer is started.
    sent_ = true;
    operation_ = std::make_shared<WebRequestAsyncOperation>(this);
    auto& driver = Runtime::Get().Service<WebRequestDriver>();
    if (IsDone()) {  // aborted before sending
        // Both early endings are queued instead of notified here: the caller gets the operation
        // back first and can still register a callback, which runs in a driver step.
        driver.QueueNotify(*this);
    } else if (Network::InternetReachability() == NetworkReachability::NotReachable) {
        Finish(WebRequestResult::ConnectionError, "Cannot resolve destination host");
        driver.QueueNotify(*this);
    } else {
        driver.Start(*this);
    }
    return operation_;
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // Stop comes before Finish: it detaches the handler under handlerMutex, so the worker cannot
    // be writing into it while Finish completes it. Stop also clears transfer_ but, with true,
    // leaves the request able to be notified.
    if (driver_ && transfer_) {
        WebRequestDriver* driver = driver_;
        driver->Stop(*this, true);
        Finish(WebRequestResult::ConnectionError, "Request aborted");
        driver->QueueNotify(*this);
    } else {
        // Not sent yet: only the result is recorded, and a later SendWebRequest sees it and queues
        // the notification.
        Finish(WebRequestResult::ConnectionError, "Request aborted");
    }
}

void WebRequest::Dispose() {
    if (driver_) {
        WebRequestDriver* driver = driver_;
        if (transfer_) driver->Stop(*this, false);
        // Takes the request out of the notify lists as well, so no completion callback runs for it
        // after this.
        driver->Forget(*this);
    }
    // Must come before the handlers are released, because Finish still completes the download
    // handler.
    if (!IsDone()) Finish(WebRequestResult::ConnectionError, "Request aborted");
    disposed_ = true;
    upload_.reset();
    download_.reset();
}

void WebRequest::Finish(WebRequestResult result, std::string error) {
    // The first ending wins, so a late abort cannot overwrite a result.
    if (IsDone()) return;
    result_ = result;
    error_ = std::move(error);
    if (download_ && !download_->IsDone()) {
        download_->Complete(result == WebRequestResult::Success);
        // Complete may find the body unusable, such as an asset bundle with the wrong CRC. The
        // transfer then counts as a ConnectionError although the server answered well.
        if (result == WebRequestResult::Success && !download_->Error().empty()) {
            result_ = WebRequestResult::ConnectionError;
            error_ = "Download failed: " + download_->Error();
        }
    }
}

void WebRequest::NotifyCompleted() {
    if (!operation_ || !operation_->completed_) return;
    // Moved out before the call, so it runs once and may register another callback on the
    // operation without destroying itself while running.
    auto callback = std::move(operation_->completed_);
    operation_->completed_ = nullptr;
    // The callback may destroy this request, and with it operation_; the local copy keeps the
    // operation alive until the call returns. No member may be used after the call.
    auto keep = operation_;
    try {
        callback(*keep);
    } catch (...) {
        // Caught here so that one failing callback does not stop the driver's loop over the other
        // finished requests.
        Log::Exception(std::current_exception(), "WebRequest completion");
    }
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    for (auto& [k, v] : responseHeaders_)
        if (EqualsIgnoreCase(k, name)) return v;
    return {};
}

std::uint64_t WebRequest::UploadedBytes() const {
    // While the transfer is attached the worker's live counter is read; afterwards, the copy the
    // driver stored on delivery.
    return transfer_ ? transfer_->uploaded.load() : uploaded_;
}

std::uint64_t WebRequest::DownloadedBytes() const {
    return transfer_ ? transfer_->downloaded.load() : downloaded_;
}

float WebRequest::UploadProgress() const {
    if (IsDone()) return 1.0f;
    std::uint64_t total = transfer_ ? transfer_->uploadTotal.load() : uploadTotal_;
    // With no known size, or no body, this stays 0 until the request is done and then reads 1.
    if (total == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(UploadedBytes()) /
                                             static_cast<double>(total)));
}

float WebRequest::DownloadProgress() const {
    if (IsDone()) return 1.0f;
    std::uint64_t total = transfer_ ? transfer_->downloadTotal.load() : downloadTotal_;
    if (total == 0) return 0.0f;
    // Below 1 until the transfer has really finished.
    return std::min(0.999f, static_cast<float>(static_cast<double>(DownloadedBytes()) /
                                               static_cast<double>(total)));
}

// ---- the transfer's callbacks, on the driver's worker ----

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<WebTransfer*>(user);
    size_t n = size * count;
    // Any count other than n makes libcurl end the transfer with a write error, so returning 0
    // stops it for a non-empty chunk.
    if (t->cancelled) return 0;
    // The body of a redirect that may be followed is not the file.
    long status = t->currentStatus;
    // Returning n claims the bytes as consumed: the 3xx then ends normally and the driver can
    // follow it, with nothing added to the handler's data. When redirects are not allowed, the
    // body does reach the handler.
    if (status >= 300 && status < 400 && t->mayFollowRedirects) return n;
    std::lock_guard lock(t->handlerMutex);
    // Checked again because the main thread may have stopped the transfer while this waited for
    // the lock. The driver also nulls handler under the same lock, hence the test below.
    if (t->cancelled) return 0;
    if (t->handler && !t->handler->ReceiveData(reinterpret_cast<const std::uint8_t*>(data), n))
        return 0;
    return n;
}

// libcurl calls this once per header line, the status line and the closing blank line included;
// the blank one matches neither branch.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<WebTransfer*>(user);
    size_t n = size * count;
    std::string line = Trim(std::string(data, n));
    if (line.rfind("HTTP/", 0) == 0) {  // a new response (after a redirect or 100): start over
        t->responseHeaders.clear();
        t->statusLine = line;  // the status line, for the error text of 3xx to 5xx
        std::size_t space = line.find(' ');
        // For "HTTP/1.1 302 Found" the space is at 8, and strtol reads 302 from position 9 up to
        // the next space. OnBody relies on this status being set before the body arrives.
        t->currentStatus =
            space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
    } else if (auto colon = line.find(':'); colon != std::string::npos && colon > 0) {
        t->responseHeaders[Trim(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return n;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
               curl_off_t ulnow) {
    auto* t = static_cast<WebTransfer*>(user);
    if (t->cancelled) return 1;  // ends a stopped transfer at once
    t->downloadTotal = static_cast<std::uint64_t>(std::max<curl_off_t>(dltotal, 0));
    t->downloaded = static_cast<std::uint64_t>(std::max<curl_off_t>(dlnow, 0));
    // libcurl reports 0 while a total is unknown; skipping it keeps the body size MakeTransfer
    // stored.
    if (ultotal > 0) t->uploadTotal = static_cast<std::uint64_t>(ultotal);
    t->uploaded = static_cast<std::uint64_t>(std::max<curl_off_t>(ulnow, 0));
    if (dltotal > 0) {
        std::lock_guard lock(t->handlerMutex);
        // Runs on every progress call once the length is known, so a handler gets the same length
        // repeatedly.
        if (t->handler) t->handler->ReceiveContentLength(static_cast<std::uint64_t>(dltotal));
    }
    return 0;
}

}  // namespace

// Called by the driver's Start on the main thread, before the worker gets the transfer. The curl
// handle keeps raw pointers to t as callback data and to its error buffer, so t must outlive the
// handle's use.
std::shared_ptr<WebTransfer> WebRequest::MakeTransfer() {
    auto t = std::make_shared<WebTransfer>();
    CURL* easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl: cannot create a transfer");
    t->easy = easy;
    t->owner = this;
    // Borrowed, not owned: the driver nulls it under handlerMutex before the request may release
    // its handler.
    t->handler = download_.get();
    t->lands = download_ && download_->LandsOffMainThread();
    t->bulk = bulk_;
    t->mayFollowRedirects = MayFollowRedirects();
    t->redirectBase = redirectBase_;
    t->url = url_;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorDetail.data());
    curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
    // Lets the worker get from a finished curl handle back to its WebTransfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    // Keeps libcurl from using signals for its timeouts, which do not work well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl follows nothing itself (it would turn a POST into a GET on any host): the worker
    // follows the redirects the request allows, one at a time.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Only HTTP(S): a server cannot send the client to file:// or others.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    // Progress reporting is off by default, and OnProgress, which also notices a cancel, would not
    // be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());

    if (upload_) {
        // Copied into the transfer: the request may release its handler while the worker sends.
        const auto& body = upload_->Data();
        // The size has to be set before COPYPOSTFIELDS, which otherwise measures the body with
        // strlen and cuts binary data at its first NUL.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS,
                         body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
        uploadTotal_ = body.size();
        t->uploadTotal = body.size();
        // Post fields make the request a POST, so other methods, such as PUT, replace just the
        // verb and still send the body.
        if (method_ != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
    } else if (method_ == "HEAD") {
        // Setting only the verb to HEAD would leave libcurl waiting for a body that never comes.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method_ != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
    }

    curl_slist* headers = nullptr;
    bool hasContentType = false;
    for (auto& [k, v] : requestHeaders_) {
        if (EqualsIgnoreCase(k, "Content-Type")) hasContentType = true;
        headers = curl_slist_append(headers, (k + ": " + v).c_str());
    }
    // Without a header of its own, libcurl would label post fields as form data. A type set by the
    // caller takes precedence over the handler's.
    if (upload_ && !hasContentType) {
        const std::string& type = upload_->ContentType();
        headers = curl_slist_append(
            headers,
            ("Content-Type: " + (type.empty() ? "application/octet-stream" : type)).c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
    // libcurl does not copy this list, so it is kept with the transfer and must stay valid as long
    // as the handle uses it.
    t->headers = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    return t;
}

}  // namespace engine
