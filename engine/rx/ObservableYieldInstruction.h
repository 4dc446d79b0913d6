// A keep-waiting object over a stream: a task yields it until the stream ends, then reads the
// last value or the error.
#pragma once

#include <mutex>

#include "engine/rx/detail/ObservableCore.h"
#include "engine/task/Task.h"

namespace engine::rx {

// Set stores the outcome on whatever thread the source notifies from, while a waiting task polls
// keepWaiting, so every read and write of the outcome takes mutex_.
template <class T>
class ObservableYieldInstruction
    : public KeepWaiting,
      public std::enable_shared_from_this<ObservableYieldInstruction<T>> {
public:
    ~ObservableYieldInstruction() override { subscription_.Dispose(); }

    bool keepWaiting() override {
        std::lock_guard lock(mutex_);
        return !done_;
    }
    bool IsDone() const {
        std::lock_guard lock(mutex_);
        return done_;
    }
    bool HasResult() const {
        std::lock_guard lock(mutex_);
        return value_.has_value();
    }
    bool HasError() const {
        std::lock_guard lock(mutex_);
        return error_ != nullptr;
    }
    std::exception_ptr Error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    // The last value; a default value when the stream had none.
    T Result() const {
        std::lock_guard lock(mutex_);
        if constexpr (std::is_default_constructible_v<T>) {
            // A stream that completed without a value reads as T{}; HasResult tells a real zero
            // from none.
            return value_ ? *value_ : T{};
        } else {
            return *value_;
        }
    }
    void Dispose() { subscription_.Dispose(); }

    static std::shared_ptr<ObservableYieldInstruction> Make(const Observable<T>& source) {
        // The constructor is private, so make_shared cannot reach it.
        std::shared_ptr<ObservableYieldInstruction> self(new ObservableYieldInstruction());
        // The callbacks hold a weak handle: with a strong one the source would keep this object
        // alive, and the destructor that ends the subscription could not run until the source let
        // go.
        std::weak_ptr<ObservableYieldInstruction> weak = self;
        self->subscription_ = source.Subscribe(
            [weak](const T& v) {
                if (auto s = weak.lock()) s->Set(&v, nullptr);
            },
            [weak](std::exception_ptr e) {
                if (auto s = weak.lock()) s->Set(nullptr, e);
            },
            [weak] {
                if (auto s = weak.lock()) s->Set(nullptr, nullptr, true);
            });
        return self;
    }

private:
    ObservableYieldInstruction() = default;
    void Set(const T* value, std::exception_ptr error, bool completed = false) {
        std::lock_guard lock(mutex_);
        // Once done, the outcome is frozen. Values 3 and 7 followed by completion leave Result at
        // 7; an error in place of the completion keeps the 7 and sets Error as well.
        if (done_) return;
        if (value) value_ = *value;
        if (error) error_ = error;
        if (error || completed) done_ = true;
    }

    mutable std::mutex mutex_;
    bool done_ = false;
    std::optional<T> value_;
    std::exception_ptr error_;
    Disposable subscription_;
};

}  // namespace engine::rx
