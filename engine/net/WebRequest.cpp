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

namespace engine {
namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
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
    return !request_ || request_->IsDone();
}

float WebRequestAsyncOperation::Progress() const {
    return request_ ? request_->DownloadProgress() : 1.0f;
}

void WebRequestAsyncOperation::OnCompleted(
    std::function<void(WebRequestAsyncOperation&)> callback) {
    if (IsDone() && request_ && request_->driver_ == nullptr) {
        if (callback) callback(*this);
        return;
    }
    completed_ = std::move(callback);
}

// ---- request ----

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)) {
    if (url_.find('\0') != std::string::npos)
        throw std::invalid_argument("WebRequest: the URL holds a NUL byte");
    SetMethod(std::move(method));
}

WebRequest::~WebRequest() {
    Dispose();
    if (operation_) operation_->request_ = nullptr;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return WithBuffer(std::make_unique<WebRequest>(std::move(url), "GET"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const Fields& fields) {
    std::string body;
    for (auto& [k, v] : fields) {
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
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void WebRequest::SetMethod(std::string method) {
    if (sent_) throw std::logic_error("WebRequest: the method cannot change after sending");
    if (method.empty() ||
        std::any_of(method.begin(), method.end(), [](unsigned char c) { return !std::isalpha(c); }))
        throw std::invalid_argument("WebRequest: invalid method \"" + method + "\"");
    method_ = std::move(method);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_) throw std::logic_error("WebRequest: headers cannot change after sending");
    auto bad = [](const std::string& s, bool isName) {
        return std::any_of(s.begin(), s.end(), [isName](unsigned char c) {
            return c == '\r' || c == '\n' || c == 0 || (isName && (c == ':' || std::isspace(c)));
        });
    };
    if (name.empty() || bad(name, true))
        throw std::invalid_argument("WebRequest: invalid header name \"" + name + "\"");
    if (bad(value, false))
        throw std::invalid_argument("WebRequest: invalid value for header " + name);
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

void WebRequest::SetTimeout(int seconds) {
    if (seconds < 0) throw std::invalid_argument("WebRequest: negative timeout");
    timeoutSeconds_ = seconds;
}

void WebRequest::FollowRedirectsWithin(std::string baseUrl) {
    if (sent_) throw std::logic_error("WebRequest: the redirect rule cannot change after sending");
    redirectBase_ = std::move(baseUrl);
}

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
    sent_ = true;
    operation_ = std::make_shared<WebRequestAsyncOperation>(this);
    auto& driver = Runtime::Get().Service<WebRequestDriver>();
    if (IsDone()) {  // aborted before sending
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
    if (driver_ && easy_) {
        WebRequestDriver* driver = driver_;
        driver->Stop(*this, true);
        Finish(WebRequestResult::ConnectionError, "Request aborted");
        driver->QueueNotify(*this);
    } else {
        Finish(WebRequestResult::ConnectionError, "Request aborted");
    }
}

void WebRequest::Dispose() {
    if (driver_) {
        WebRequestDriver* driver = driver_;
        if (easy_) driver->Stop(*this, false);
        driver->Forget(*this);
    }
    if (!IsDone()) Finish(WebRequestResult::ConnectionError, "Request aborted");
    disposed_ = true;
    upload_.reset();
    download_.reset();
}

void WebRequest::Finish(WebRequestResult result, std::string error) {
    if (IsDone()) return;
    result_ = result;
    error_ = std::move(error);
    if (download_ && !download_->IsDone()) {
        download_->Complete(result == WebRequestResult::Success);
        if (result == WebRequestResult::Success && !download_->Error().empty()) {
            result_ = WebRequestResult::ConnectionError;
            error_ = "Download failed: " + download_->Error();
        }
    }
}

void WebRequest::NotifyCompleted() {
    if (!operation_ || !operation_->completed_) return;
    auto callback = std::move(operation_->completed_);
    operation_->completed_ = nullptr;
    auto keep = operation_;
    try {
        callback(*keep);
    } catch (...) {
        Log::Exception(std::current_exception(), "WebRequest completion");
    }
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    for (auto& [k, v] : responseHeaders_)
        if (EqualsIgnoreCase(k, name)) return v;
    return {};
}

float WebRequest::UploadProgress() const {
    if (IsDone()) return 1.0f;
    if (uploadTotal_ == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(uploaded_) /
                                             static_cast<double>(uploadTotal_)));
}

float WebRequest::DownloadProgress() const {
    if (IsDone()) return 1.0f;
    if (downloadTotal_ == 0) return 0.0f;
    // Below 1 until the transfer has really finished.
    return std::min(0.999f, static_cast<float>(static_cast<double>(downloaded_) /
                                               static_cast<double>(downloadTotal_)));
}

// ---- driver ----

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl failed to start");
    });
}

}  // namespace

struct WebRequestCallbacks {
    static size_t Body(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        size_t n = size * count;
        // The body of a redirect that may be followed is not the file.
        if (r->currentStatus_ >= 300 && r->currentStatus_ < 400 && r->MayFollowRedirects())
            return n;
        if (auto* h = r->GetDownloadHandler())
            if (!h->ReceiveData(reinterpret_cast<const std::uint8_t*>(data), n)) return 0;
        return n;
    }
    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        size_t n = size * count;
        std::string line = Trim(std::string(data, n));
        if (line.rfind("HTTP/", 0) == 0) {  // a new response (after a redirect or 100): start over
            r->responseHeaders_.clear();
            r->statusLine_ = line;  // the status line, for the error text of 3xx to 5xx
            std::size_t space = line.find(' ');
            r->currentStatus_ =
                space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
        } else if (auto colon = line.find(':'); colon != std::string::npos && colon > 0) {
            r->responseHeaders_[Trim(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
        return n;
    }
    static int Progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                        curl_off_t ulnow) {
        auto* r = static_cast<WebRequest*>(user);
        r->downloadTotal_ = static_cast<std::uint64_t>(std::max<curl_off_t>(dltotal, 0));
        r->downloaded_ = static_cast<std::uint64_t>(std::max<curl_off_t>(dlnow, 0));
        if (ultotal > 0) r->uploadTotal_ = static_cast<std::uint64_t>(ultotal);
        r->uploaded_ = static_cast<std::uint64_t>(std::max<curl_off_t>(ulnow, 0));
        if (r->download_ && dltotal > 0) r->download_->ReceiveContentLength(r->downloadTotal_);
        return 0;
    }
};

WebRequestDriver::WebRequestDriver(Runtime& runtime)
    : runtime_(runtime), activityWaitMs_(runtime.Options().webRequestActivityWaitMs) {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl: cannot create the transfer set");
}

WebRequestDriver::~WebRequestDriver() {
    // The runtime is going: running requests end as aborted, without callbacks.
    for (WebRequest* r : std::vector<WebRequest*>(active_)) {
        Stop(*r, false);
        r->Finish(WebRequestResult::ConnectionError, "Request aborted");
    }
    for (WebRequest* r : notify_)
        if (r) r->driver_ = nullptr;
    notify_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequestDriver::Start(WebRequest& r) {
    CURL* easy = curl_easy_init();
    if (!easy) throw std::runtime_error("libcurl: cannot create a transfer");
    r.errorDetail_.assign(CURL_ERROR_SIZE + 1, '\0');
    r.easy_ = easy;
    r.driver_ = this;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorDetail_.data());
    r.currentUrl_ = r.url_;
    r.redirects_ = 0;
    curl_easy_setopt(easy, CURLOPT_URL, r.currentUrl_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl follows nothing itself (it would turn a POST into a GET on any host): the step
    // follows the redirects the request allows, one at a time.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Only HTTP(S): a server cannot send the client to file:// or others.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestCallbacks::Body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestCallbacks::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequestCallbacks::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &r);

    const std::string& m = r.method_;
    if (r.upload_) {
        const auto& body = r.upload_->Data();
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
        r.uploadTotal_ = body.size();
        if (m != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, m.c_str());
    } else if (m == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (m != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, m.c_str());
    }

    curl_slist* headers = nullptr;
    bool hasContentType = false;
    for (auto& [k, v] : r.requestHeaders_) {
        if (EqualsIgnoreCase(k, "Content-Type")) hasContentType = true;
        headers = curl_slist_append(headers, (k + ": " + v).c_str());
    }
    if (r.upload_ && !hasContentType) {
        const std::string& type = r.upload_->ContentType();
        headers = curl_slist_append(
            headers,
            ("Content-Type: " + (type.empty() ? "application/octet-stream" : type)).c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
    r.headerList_ = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    r.deadline_ = r.timeoutSeconds_ > 0 ? runtime_.GetClock().realtime + r.timeoutSeconds_ : 0;
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        Detach(r);
        r.Finish(WebRequestResult::ConnectionError, "Unable to start the request");
        QueueNotify(r);
        return;
    }
    active_.push_back(&r);
}

bool WebRequestDriver::FollowRedirect(WebRequest& r) {
    if (!r.MayFollowRedirects() || r.redirects_ >= WebRequest::kMaxRedirects) return false;
    auto* easy = static_cast<CURL*>(r.easy_);
    char* location = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
        return false;
    std::string target = location;
    if (!WebRequest::IsSameOrigin(target, r.redirectBase_)) {
        Log::Warning("WebRequest: a redirect of " + r.url_ + " leaves its host; not followed");
        return false;
    }
    auto* multi = static_cast<CURLM*>(multi_);
    curl_multi_remove_handle(multi, easy);
    r.currentUrl_ = std::move(target);
    ++r.redirects_;
    r.currentStatus_ = 0;
    curl_easy_setopt(easy, CURLOPT_URL, r.currentUrl_.c_str());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) return false;
    return true;
}

void WebRequestDriver::Detach(WebRequest& r) {
    if (r.easy_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r.easy_));
        curl_easy_cleanup(static_cast<CURL*>(r.easy_));
        r.easy_ = nullptr;
    }
    if (r.headerList_) {
        curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
        r.headerList_ = nullptr;
    }
    active_.erase(std::remove(active_.begin(), active_.end(), &r), active_.end());
}

void WebRequestDriver::Stop(WebRequest& r, bool notify) {
    Detach(r);
    if (!notify) Forget(r);
}

void WebRequestDriver::QueueNotify(WebRequest& r) {
    r.driver_ = this;
    if (std::find(notify_.begin(), notify_.end(), &r) == notify_.end()) notify_.push_back(&r);
}

void WebRequestDriver::Forget(WebRequest& r) {
    Detach(r);
    std::replace(notify_.begin(), notify_.end(), &r, static_cast<WebRequest*>(nullptr));
    if (notifying_)
        std::replace(notifying_->begin(), notifying_->end(), &r, static_cast<WebRequest*>(nullptr));
    r.driver_ = nullptr;
}

void WebRequestDriver::Step() {
    auto* multi = static_cast<CURLM*>(multi_);
    if (!active_.empty()) {
        int running = 0;
        if (activityWaitMs_ > 0) curl_multi_poll(multi, nullptr, 0, activityWaitMs_, nullptr);
        curl_multi_perform(multi, &running);  // never waits
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            WebRequest* r = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
            if (!r) continue;
            CURLcode code = msg->data.result;
            long status = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            r->responseCode_ = status;
            std::string statusLine = r->statusLine_;
            std::string detail = r->errorDetail_.c_str();
            if (code == CURLE_OK && status >= 300 && status < 400 && FollowRedirect(*r)) continue;
            Detach(*r);
            if (code == CURLE_OK) {
                if (status >= 300)
                    r->Finish(WebRequestResult::ProtocolError,
                              statusLine.rfind("HTTP/", 0) == 0
                                  ? statusLine
                                  : "HTTP error " + std::to_string(status));
                else
                    r->Finish(WebRequestResult::Success, {});
            } else if (code == CURLE_WRITE_ERROR && r->download_ &&
                       !r->download_->Error().empty()) {
                r->Finish(WebRequestResult::ConnectionError,
                          "Download failed: " + r->download_->Error());
            } else {
                std::string text = curl_easy_strerror(code);
                if (!detail.empty()) text += ": " + detail;
                r->Finish(WebRequestResult::ConnectionError, text);
            }
            QueueNotify(*r);
        }
        // Timeouts run on the runtime's unscaled clock.
        double now = runtime_.GetClock().realtime;
        for (WebRequest* r : std::vector<WebRequest*>(active_)) {
            if (r->deadline_ > 0 && now >= r->deadline_) {
                long status = 0;
                curl_easy_getinfo(static_cast<CURL*>(r->easy_), CURLINFO_RESPONSE_CODE, &status);
                r->responseCode_ = status;
                Detach(*r);
                r->Finish(WebRequestResult::ConnectionError, "Request timeout");
                QueueNotify(*r);
            }
        }
    }
    // Callbacks may destroy any request, so each is checked again before it runs;
    // requests finished during the callbacks are delivered on the next step.
    std::vector<WebRequest*> batch;
    batch.swap(notify_);
    notifying_ = &batch;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        WebRequest* r = batch[i];
        if (!r) continue;
        batch[i] = nullptr;
        r->driver_ = nullptr;
        r->NotifyCompleted();
    }
    notifying_ = nullptr;
}

}  // namespace engine
