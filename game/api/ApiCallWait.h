// The waitable handle of one API call: done once the reply stream has ended, with the reply or
// the error. The call runs on when the waiting task stops; only the waiting is given up. A call
// still out when its runtime goes is ended with it.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>

#include "engine/rx/Observable.h"
#include "engine/task/Task.h"
#include "game/api/HttpResponse.h"

namespace Tarvik {

class ApiCallWait : public engine::KeepWaiting {
public:
    // Subscribes to the call at once.
    static std::shared_ptr<ApiCallWait> Start(
        const engine::rx::Observable<std::shared_ptr<HttpResponse>>& call);

    bool keepWaiting() override { return !IsDone(); }
    bool IsDone() const;
    bool IsFailed() const;
    std::exception_ptr Error() const;
    std::shared_ptr<HttpResponse> Result() const;
    // The calls of the current runtime still out: sent, or their reply still being applied.
    static std::size_t RunningCount();

private:
    struct State {
        mutable std::mutex mutex;
        bool done = false;
        std::exception_ptr error;
        std::shared_ptr<HttpResponse> result;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tarvik
