#include "game/api/ApiCallWait.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace Tarvik {

namespace {

// The subscriptions of this runtime's calls still running. A call owns itself until it ends; a
// runtime that goes first ends those still out, so nothing they hold outlives it.
class RunningCalls {
public:
    explicit RunningCalls(engine::Runtime& runtime) : runtime_(runtime) {}
    ~RunningCalls() {
        std::unordered_map<std::uint64_t, engine::rx::Disposable> left;
        {
            std::lock_guard lock(shared_->mutex);
            left.swap(shared_->calls);
            shared_->closed = true;
        }
        for (auto& [_, subscription] : left) subscription.Dispose();
    }

    struct Shared {
        std::mutex mutex;
        std::unordered_map<std::uint64_t, engine::rx::Disposable> calls;
        std::uint64_t next = 0;
        bool closed = false;
    };

    // A place for the next call's subscription, taken before it subscribes.
    std::uint64_t Reserve() {
        std::lock_guard lock(shared_->mutex);
        const std::uint64_t id = ++shared_->next;
        shared_->calls.emplace(id, engine::rx::Disposable());
        return id;
    }
    // Kept unless the call has ended already (synchronously, while subscribing).
    void Keep(std::uint64_t id, engine::rx::Disposable subscription) {
        std::lock_guard lock(shared_->mutex);
        if (auto it = shared_->calls.find(id); it != shared_->calls.end())
            it->second = std::move(subscription);
    }
    // The call has ended. Its subscription is let go on the main thread after the ending has
    // returned: the ending runs inside what the subscription holds.
    static void Ended(const std::shared_ptr<Shared>& shared, engine::Runtime* runtime,
                      std::uint64_t id) {
        std::lock_guard lock(shared->mutex);
        if (shared->closed) return;
        auto it = shared->calls.find(id);
        if (it == shared->calls.end()) return;
        engine::rx::Disposable subscription = std::move(it->second);
        shared->calls.erase(it);
        if (subscription.IsSet()) runtime->MainQueue().Post([subscription] {});
    }

    const std::shared_ptr<Shared>& Calls() const { return shared_; }
    std::size_t Count() const {
        std::lock_guard lock(shared_->mutex);
        return shared_->calls.size();
    }
    engine::Runtime& Owner() const { return runtime_; }

private:
    engine::Runtime& runtime_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace

std::shared_ptr<ApiCallWait> ApiCallWait::Start(
    const engine::rx::Observable<std::shared_ptr<HttpResponse>>& call) {
    auto wait = std::make_shared<ApiCallWait>();
    auto state = wait->state_;
    auto& running = engine::Runtime::Get().Service<RunningCalls>();
    const std::uint64_t id = running.Reserve();
    auto calls = running.Calls();
    engine::Runtime* runtime = &running.Owner();
    auto ended = [calls, runtime, id] { RunningCalls::Ended(calls, runtime, id); };
    // The call runs to its end even when nobody holds this handle any more: its subscription
    // is kept by the runtime until then.
    running.Keep(id, call.Subscribe(
                         [state](const std::shared_ptr<HttpResponse>& response) {
                             std::lock_guard lock(state->mutex);
                             state->result = response;
                         },
                         [state, ended](std::exception_ptr error) {
                             {
                                 std::lock_guard lock(state->mutex);
                                 state->error = error;
                                 state->done = true;
                             }
                             ended();
                         },
                         [state, ended] {
                             {
                                 std::lock_guard lock(state->mutex);
                                 state->done = true;
                             }
                             ended();
                         }));
    return wait;
}

std::size_t ApiCallWait::RunningCount() {
    return engine::Runtime::Get().Service<RunningCalls>().Count();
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
