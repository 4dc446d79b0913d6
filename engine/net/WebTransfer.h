// The state of one running transfer, shared by the main thread and the driver's worker.
//
// The main thread fills it before handing it over and reads the worker's part only once the
// transfer is delivered back through the finished queue. The download handler is touched by the
// worker only under handlerMutex, and the main thread takes it back under that lock when it stops
// the transfer, so no callback ever reaches a handler the request has finished or released.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace engine {

class DownloadHandler;
class WebRequest;

struct WebTransfer {
    WebTransfer() = default;
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Fixed by the main thread before the worker sees the transfer.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string redirectBase;
    bool mayFollowRedirects = false;
    bool bulk = false;
    bool lands = false;  // the handler's Land runs before the completion

    // Main thread only: the request it belongs to, null once stopped.
    WebRequest* owner = nullptr;

    // The worker's while it runs; the main thread's once delivered.
    std::string url;  // after the redirects followed
    int redirects = 0;
    std::map<std::string, std::string> responseHeaders;
    std::string statusLine;
    std::string errorDetail = std::string(CURL_ERROR_SIZE + 1, '\0');
    std::string warning;      // logged on the main thread when delivered
    std::string landFailure;  // what a throwing Land threw
    CURLcode code = CURLE_OK;
    long status = 0;

    // Either thread.
    std::atomic<bool> started{false};
    std::atomic<bool> cancelled{false};
    std::atomic<long> currentStatus{0};  // of the response being received
    std::atomic<std::uint64_t> downloaded{0}, downloadTotal{0}, uploaded{0}, uploadTotal{0};

    std::mutex handlerMutex;
    DownloadHandler* handler = nullptr;  // under handlerMutex; null: the body is dropped
};

}  // namespace engine
