#include "engine/net/WebRequestDriver.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransfer.h"
#include "engine/rx/WorkerPool.h"

namespace engine {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl failed to start");
    });
}

using TransferPtr = std::shared_ptr<WebTransfer>;

// What the worker shares with the landings it hands to its landing threads: the finished
// transfers for the main thread, the bulk landings waiting for a thread (they keep their slot,
// so a slow disk holds the next bulk transfers back and the bodies in memory stay bounded) and
// the multi handle to wake the worker with while it lives.
struct WorkerShared {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<TransferPtr> finished;
    int bulkLandings = 0;
    CURLM* multi = nullptr;

    void Push(TransferPtr t) {
        {
            std::lock_guard lock(mutex);
            finished.push_back(std::move(t));
        }
        arrived.notify_one();
    }
    void BulkLandingStarted() {
        std::lock_guard lock(mutex);
        --bulkLandings;
        if (multi) curl_multi_wakeup(multi);
    }
    // Waits up to waitMs for a first one when none is there.
    std::vector<TransferPtr> Take(int waitMs) {
        std::unique_lock lock(mutex);
        if (finished.empty() && waitMs > 0)
            arrived.wait_for(lock, std::chrono::milliseconds(waitMs),
                             [&] { return !finished.empty(); });
        std::vector<TransferPtr> out;
        out.swap(finished);
        return out;
    }
    int BulkLandings() {
        std::lock_guard lock(mutex);
        return bulkLandings;
    }
};

}  // namespace

// Owns the multi handle and the thread that drives it: the thread waits on the transfers'
// sockets (or a wake-up from the main thread), moves bytes, follows the allowed redirects and
// queues each finished transfer, after its handler's landing when it has one.
class WebRequestDriver::Worker {
public:
    Worker() : shared_(std::make_shared<WorkerShared>()) {
        multi_ = curl_multi_init();
        if (!multi_) throw std::runtime_error("libcurl: cannot create the transfer set");
        shared_->multi = multi_;
        thread_ = std::thread([this] { Run(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& t : running_) curl_multi_remove_handle(multi_, t->easy);
        running_.clear();
        waiting_.clear();
        {
            std::lock_guard lock(shared_->mutex);
            shared_->multi = nullptr;
        }
        curl_multi_cleanup(multi_);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Main thread.
    void Add(TransferPtr t) { Command(adds_, std::move(t)); }
    void Cancel(TransferPtr t) { Command(cancels_, std::move(t)); }
    std::vector<TransferPtr> TakeFinished(int waitMs) { return shared_->Take(waitMs); }

private:
    static constexpr int kIdleWaitMs = 1000;  // a wake-up ends the wait sooner
    // Landings mostly wait on the disk's flushes, which run side by side: more threads than
    // cores pay, and the shared pool's work (the downloader's folder flush) never queues
    // behind a backlog of them.
    static constexpr std::size_t kLandingThreads = 8;

    void Command(std::vector<TransferPtr>& list, TransferPtr t) {
        {
            std::lock_guard lock(mutex_);
            list.push_back(std::move(t));
        }
        curl_multi_wakeup(multi_);
    }

    void Run() {
        for (;;) {
            std::vector<TransferPtr> adds, cancels;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                adds.swap(adds_);
                cancels.swap(cancels_);
            }
            for (auto& t : cancels) Drop(*t);
            for (auto& t : adds) {
                if (t->cancelled) continue;
                if (t->bulk)
                    waiting_.push_back(std::move(t));
                else
                    Begin(std::move(t));
            }
            StartWaiting();
            int running = 0;
            curl_multi_perform(multi_, &running);
            ReadDone();
            if (StartWaiting()) continue;  // a freed slot is taken again at once
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void Begin(TransferPtr t) {
        if (curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
            t->code = CURLE_FAILED_INIT;
            Finish(std::move(t));
            return;
        }
        if (t->bulk) ++runningBulk_;
        t->started = true;
        running_.push_back(std::move(t));
    }

    // True when a waiting transfer started.
    bool StartWaiting() {
        bool started = false;
        if (waiting_.empty()) return false;
        const int landings = shared_->BulkLandings();
        while (!waiting_.empty() && runningBulk_ + landings < kBulkTransfers) {
            TransferPtr t = std::move(waiting_.front());
            waiting_.pop_front();
            if (t->cancelled) continue;
            Begin(std::move(t));
            started = true;
        }
        return started;
    }

    // Takes a transfer out of the set; the caller keeps it alive.
    TransferPtr Remove(WebTransfer& t) {
        auto it = std::find_if(running_.begin(), running_.end(),
                               [&](const TransferPtr& p) { return p.get() == &t; });
        if (it == running_.end()) return nullptr;
        TransferPtr keep = std::move(*it);
        running_.erase(it);
        curl_multi_remove_handle(multi_, keep->easy);
        if (keep->bulk) --runningBulk_;
        return keep;
    }

    void Drop(WebTransfer& t) {
        if (!Remove(t))
            std::erase_if(waiting_, [&](const TransferPtr& p) { return p.get() == &t; });
    }

    // Sends a finished 3xx on to its target when the request allows it; false to finish it.
    bool FollowRedirect(WebTransfer& t) {
        if (!t.mayFollowRedirects || t.redirects >= WebRequest::kMaxRedirects) return false;
        char* location = nullptr;
        if (curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
            return false;
        std::string target = location;
        if (!WebRequest::IsSameOrigin(target, t.redirectBase)) {
            t.warning = "WebRequest: a redirect of " + t.url + " leaves its host; not followed";
            return false;
        }
        curl_multi_remove_handle(multi_, t.easy);
        t.url = std::move(target);
        ++t.redirects;
        t.currentStatus = 0;
        curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
        return curl_multi_add_handle(multi_, t.easy) == CURLM_OK;
    }

    void ReadDone() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            WebTransfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            CURLcode code = msg->data.result;
            long status = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            if (code == CURLE_OK && status >= 300 && status < 400 && !t->cancelled &&
                FollowRedirect(*t))
                continue;
            TransferPtr keep = Remove(*t);
            if (!keep) continue;
            keep->code = code;
            keep->status = status;
            if (keep->cancelled) continue;
            Finish(std::move(keep));
        }
    }

    // A successful body lands first (its files written and checked on the landing threads), so the
    // network thread never waits on the disk.
    void Finish(TransferPtr t) {
        if (!t->lands || t->code != CURLE_OK || t->status >= 300) {
            shared_->Push(std::move(t));
            return;
        }
        const bool bulk = t->bulk;
        if (bulk) {
            std::lock_guard lock(shared_->mutex);
            ++shared_->bulkLandings;
        }
        landings_.Post([t, bulk, shared = shared_] {
            if (bulk) shared->BulkLandingStarted();
            {
                std::lock_guard lock(t->handlerMutex);
                try {
                    if (t->handler && !t->cancelled) t->handler->Land();
                } catch (const std::exception& e) {
                    t->landFailure = e.what();
                } catch (...) {
                    t->landFailure = "the landing threw";
                }
            }
            shared->Push(t);
        });
    }

    CURLM* multi_ = nullptr;
    std::shared_ptr<WorkerShared> shared_;
    std::mutex mutex_;  // the commands and stopping_
    std::vector<TransferPtr> adds_, cancels_;
    bool stopping_ = false;
    // The worker thread's own.
    std::vector<TransferPtr> running_;
    std::deque<TransferPtr> waiting_;
    int runningBulk_ = 0;
    std::thread thread_;
    // Last: its threads end (and finish the landing under way) before the rest goes.
    rx::WorkerPool landings_{kLandingThreads};
};

WebRequestDriver::WebRequestDriver(Runtime& runtime)
    : runtime_(runtime), activityWaitMs_(runtime.Options().webRequestActivityWaitMs) {
    GlobalInit();
    worker_ = std::make_unique<Worker>();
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
    worker_.reset();  // joins the thread; transfers in flight are dropped with it
}

void WebRequestDriver::Start(WebRequest& r) {
    auto t = r.MakeTransfer();
    r.transfer_ = t;
    r.driver_ = this;
    r.deadline_ = 0;
    if (r.timeoutSeconds_ > 0 && !r.bulk_)
        r.deadline_ = runtime_.GetClock().realtime + r.timeoutSeconds_;
    active_.push_back(&r);
    worker_->Add(std::move(t));
}

void WebRequestDriver::Detach(WebRequest& r) {
    if (auto t = std::move(r.transfer_)) {
        {
            // Waits for a callback or landing under way: after this the worker never touches
            // the request's handler.
            std::lock_guard lock(t->handlerMutex);
            t->handler = nullptr;
        }
        t->owner = nullptr;
        if (!t->cancelled.exchange(true)) worker_->Cancel(std::move(t));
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

void WebRequestDriver::Deliver(WebTransfer& t) {
    WebRequest* r = t.owner;
    if (!r) return;  // stopped since
    r->responseCode_ = t.status;
    r->responseHeaders_ = std::move(t.responseHeaders);
    r->downloaded_ = t.downloaded;
    r->downloadTotal_ = t.downloadTotal;
    r->uploaded_ = t.uploaded;
    if (t.uploadTotal > 0) r->uploadTotal_ = t.uploadTotal;
    if (!t.warning.empty()) Log::Warning(t.warning);
    const CURLcode code = t.code;
    const long status = t.status;
    const std::string statusLine = t.statusLine;
    const std::string detail = t.errorDetail.c_str();
    t.cancelled = true;  // finished: nothing is left for the worker to stop
    Detach(*r);
    if (!t.landFailure.empty()) {
        r->Finish(WebRequestResult::ConnectionError, "Download failed: " + t.landFailure);
    } else if (code == CURLE_OK) {
        if (status >= 300)
            r->Finish(WebRequestResult::ProtocolError,
                      statusLine.rfind("HTTP/", 0) == 0 ? statusLine
                                                        : "HTTP error " + std::to_string(status));
        else
            r->Finish(WebRequestResult::Success, {});
    } else if (code == CURLE_WRITE_ERROR && r->download_ && !r->download_->Error().empty()) {
        r->Finish(WebRequestResult::ConnectionError, "Download failed: " + r->download_->Error());
    } else if (code == CURLE_FAILED_INIT) {
        r->Finish(WebRequestResult::ConnectionError, "Unable to start the request");
    } else {
        std::string text = curl_easy_strerror(code);
        if (!detail.empty()) text += ": " + detail;
        r->Finish(WebRequestResult::ConnectionError, text);
    }
    QueueNotify(*r);
}

void WebRequestDriver::Step() {
    for (auto& t : worker_->TakeFinished(active_.empty() ? 0 : activityWaitMs_)) Deliver(*t);
    if (!active_.empty()) {
        // Timeouts run on the runtime's unscaled clock; a bulk request's from its start.
        double now = runtime_.GetClock().realtime;
        for (WebRequest* r : std::vector<WebRequest*>(active_)) {
            auto& t = r->transfer_;
            if (!t) continue;
            if (r->deadline_ == 0) {
                if (r->timeoutSeconds_ > 0 && t->started) r->deadline_ = now + r->timeoutSeconds_;
                continue;
            }
            if (now >= r->deadline_) {
                r->responseCode_ = t->currentStatus;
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
