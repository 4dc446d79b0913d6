#include "game/api/ApiCallWait.h"

namespace Tarvik {

std::shared_ptr<ApiCallWait> ApiCallWait::Start(
    const engine::rx::Observable<std::shared_ptr<HttpResponse>>& call) {
    auto wait = std::make_shared<ApiCallWait>();
    auto state = wait->state_;
    // The stream owns its subscriber, and the subscriber the state: the call runs to its end
    // even when nobody holds this handle any more.
    call.Subscribe(
        [state](const std::shared_ptr<HttpResponse>& response) {
            std::lock_guard lock(state->mutex);
            state->result = response;
        },
        [state](std::exception_ptr error) {
            std::lock_guard lock(state->mutex);
            state->error = error;
            state->done = true;
        },
        [state] {
            std::lock_guard lock(state->mutex);
            state->done = true;
        });
    return wait;
}

bool ApiCallWait::IsDone() const {
    std::lock_guard lock(state_->mutex);
    return state_->done;
}

bool ApiCallWait::IsFailed() const {
    std::lock_guard lock(state_->mutex);
    return state_->error != nullptr;
}

std::exception_ptr ApiCallWait::Error() const {
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

std::shared_ptr<HttpResponse> ApiCallWait::Result() const {
    std::lock_guard lock(state_->mutex);
    return state_->result;
}

}  // namespace Tarvik
