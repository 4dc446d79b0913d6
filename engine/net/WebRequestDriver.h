// Runs the runtime's web requests: a worker thread moves their bytes on one libcurl multi handle,
// waiting on the sockets rather than on the frame, and the main thread's step each frame applies
// the timeouts and delivers the finished requests' completions.
#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace engine {

class WebRequest;
struct WebTransfer;

class WebRequestDriver {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::WebRequests};
    // Bulk requests (WebRequest::SetBulk) run this many at once; the others wait on the worker
    // for a free slot, so a caller may send a long list at once and no frame gates the next.
    static constexpr int kBulkTransfers = 8;

    explicit WebRequestDriver(Runtime& runtime);
    // Running requests end as aborted, without callbacks; the worker is joined.
    ~WebRequestDriver();
    WebRequestDriver(const WebRequestDriver&) = delete;
    WebRequestDriver& operator=(const WebRequestDriver&) = delete;

    void Start(WebRequest& request);
    // Stops a running transfer; notify decides whether its completion callback still runs.
    void Stop(WebRequest& request, bool notify);
    // A request finished outside the transfer (refused before sending, aborted): notify next step.
    void QueueNotify(WebRequest& request);
    void Forget(WebRequest& request);
    // One frame's step: deliver the finished transfers, apply timeouts, run completions.
    void Step();
    void OnFrameStep(FrameStep) { Step(); }
    std::size_t ActiveCount() const { return active_.size(); }

    class Worker;

private:
    void Detach(WebRequest& request);
    void Deliver(WebTransfer& transfer);
    Runtime& runtime_;
    std::unique_ptr<Worker> worker_;
    std::vector<WebRequest*> active_;
    std::vector<WebRequest*> notify_;
    std::vector<WebRequest*>* notifying_ = nullptr;
    int activityWaitMs_ = 0;  // the runtime's webRequestActivityWaitMs
};

}  // namespace engine
