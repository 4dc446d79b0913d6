// Runs the runtime's web requests on one libcurl multi handle, one non-blocking step per frame.
#pragma once

#include <vector>

#include "engine/runtime/Runtime.h"

namespace engine {

class WebRequest;

class WebRequestDriver {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::WebRequests};

    explicit WebRequestDriver(Runtime& runtime);
    ~WebRequestDriver();
    WebRequestDriver(const WebRequestDriver&) = delete;
    WebRequestDriver& operator=(const WebRequestDriver&) = delete;

    void Start(WebRequest& request);
    // Stops a running transfer; notify decides whether its completion callback still runs.
    void Stop(WebRequest& request, bool notify);
    // A request finished outside the transfer (refused before sending, aborted): notify next step.
    void QueueNotify(WebRequest& request);
    void Forget(WebRequest& request);
    // One frame's step: advance transfers, apply timeouts, deliver completions.
    void Step();
    void OnFrameStep(FrameStep) { Step(); }
    std::size_t ActiveCount() const { return active_.size(); }

private:
    void Detach(WebRequest& request);
    // Sends a finished 3xx on to its target when the request allows it; false to finish it.
    bool FollowRedirect(WebRequest& request);
    Runtime& runtime_;
    void* multi_;
    std::vector<WebRequest*> active_;
    std::vector<WebRequest*> notify_;
    std::vector<WebRequest*>* notifying_ = nullptr;
    int activityWaitMs_ = 0;  // the runtime's webRequestActivityWaitMs
};

}  // namespace engine
