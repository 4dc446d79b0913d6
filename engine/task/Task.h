// Cooperative tasks on C++20 coroutines, resumed by the runtime's frame loop.
//
// A function returning Task is a coroutine. Started with Component::StartCoroutine, its
// first step runs at once; each co_await of a wait suspends it until the frame loop finds
// the wait over. Awaiting another Task runs it as a nested task of the same owner.
// Coroutines must not be capturing lambdas nor take references that can dangle across a
// suspension: pass values, or Refs to engine objects.
//
// Build no capturing lambda or awaiter object inside a co_await expression itself: GCC 12
// destroys such a temporary twice when the task is stopped while it waits there. Name it
// first: `auto ready = [ref] { return !ref; }; co_await WaitUntil(ready);`
// scripts/test refuses the inline forms.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/task/KeepWaiting.h"

namespace engine {

class Component;
class TaskScheduler;
struct TaskState;

class Task {
public:
    struct promise_type {
        TaskState* state = nullptr;
        std::exception_ptr error;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

enum class TaskStatus { Suspended, Running, Done, Stopped };

// Shared state of a started task; owned by its component and by its handles.
struct TaskState : std::enable_shared_from_this<TaskState> {
    struct NextFrame {};
    struct EndOfFrame {};
    struct ScaledUntil {
        double time;
    };
    struct RealUntil {
        double time;
    };
    struct Predicate {
        std::function<bool()> done;
    };
    struct Poll {
        std::shared_ptr<KeepWaiting> object;
    };
    struct Other {};  // another task or a signal; resumed through the ready queue
    using Wait =
        std::variant<NextFrame, EndOfFrame, ScaledUntil, RealUntil, Predicate, Poll, Other>;

    Task::Handle handle;
    Component* owner = nullptr;
    std::size_t ownerSlot = 0;  // index in the owner's task list
    TaskScheduler* scheduler = nullptr;
    TaskStatus status = TaskStatus::Suspended;
    bool stopRequested = false;
    bool errorPropagates = false;  // an awaiter takes the error; do not report it
    std::exception_ptr error;
    std::exception_ptr waitError;  // thrown by a wait's predicate; rethrown in the task
    std::vector<std::shared_ptr<TaskState>> awaiters;
    std::shared_ptr<TaskState> nestedChild;
    Wait wait;
    std::int64_t suspendFrame = 0;

    ~TaskState();
};

// Handle to a started task. Awaitable from another task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> s) : state_(std::move(s)) {}

    bool IsValid() const { return static_cast<bool>(state_); }
    explicit operator bool() const { return IsValid(); }
    bool IsRunning() const {
        return state_ &&
               (state_->status == TaskStatus::Suspended || state_->status == TaskStatus::Running);
    }
    bool IsDone() const { return !IsRunning(); }
    bool Failed() const { return state_ && state_->error != nullptr; }
    std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }
    void Stop();
    const std::shared_ptr<TaskState>& State() const { return state_; }
    bool operator==(const TaskHandle& o) const { return state_ == o.state_; }

    struct Awaiter {
        std::shared_ptr<TaskState> target;
        bool await_ready() const noexcept;
        void await_suspend(Task::Handle h);
        void await_resume();
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<TaskState> state_;
};

struct Task::NestedAwaiter {
    Task task;
    std::shared_ptr<TaskState> child;
    bool await_ready() const noexcept { return !task.Valid(); }
    bool await_suspend(Task::Handle h);
    void await_resume();
};

inline Task::NestedAwaiter Task::operator co_await() && {
    return NestedAwaiter{std::move(*this), {}};
}

namespace detail {
// Parks the awaiting task with a wait the scheduler polls.
void Park(Task::Handle h, TaskState::Wait wait);
void RethrowWaitError(Task::Handle h);
double NowScaled();
double NowReal();

struct WaitAwaiter {
    TaskState::Wait wait;
    Task::Handle handle;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        handle = h;
        Park(h, std::move(wait));
    }
    void await_resume() { RethrowWaitError(handle); }
};

// Holds the predicate by its own type, so no std::function is made until the task parks.
template <class F>
struct PredicateAwaiter {
    F done;
    Task::Handle handle;
    bool await_ready() { return done(); }
    void await_suspend(Task::Handle h) {
        handle = h;
        Park(h, TaskState::Predicate{std::function<bool()>(done)});
    }
    void await_resume() {
        if (handle) RethrowWaitError(handle);
    }
};

template <class F>
struct Negated {
    F predicate;
    bool operator()() { return !predicate(); }
};
}  // namespace detail

// Resumes in the next frame's task step.
inline detail::WaitAwaiter NextFrame() {
    return {TaskState::NextFrame{}, {}};
}
// Resumes at the end of this frame, after late per-frame calls and animation.
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {TaskState::EndOfFrame{}, {}};
}
// Resumes on the first later frame whose scaled time has passed the given seconds.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {TaskState::ScaledUntil{detail::NowScaled() + seconds}, {}};
}
// Same on the unscaled real-time clock; time scale has no effect.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {TaskState::RealUntil{detail::NowReal() + seconds}, {}};
}
// Checked at once, then once per frame.
template <class F>
requires std::is_invocable_r_v<bool, F&> detail::PredicateAwaiter<std::decay_t<F>> WaitUntil(
    F predicate) {
    return {std::move(predicate), {}};
}
template <class F>
requires std::is_invocable_r_v<bool, F&> detail::PredicateAwaiter<detail::Negated<std::decay_t<F>>>
WaitWhile(F predicate) {
    return {{std::move(predicate)}, {}};
}
// Polled once per frame, from the next frame on, until keepWaiting() is false.
inline detail::WaitAwaiter WaitFor(std::shared_ptr<KeepWaiting> object) {
    return {TaskState::Poll{std::move(object)}, {}};
}

struct SignalState {
    bool set = false;
    std::vector<std::shared_ptr<TaskState>> waiters;
};

// A one-shot event tasks can await; Set() resumes them through the frame loop's queue.
class TaskSignal {
public:
    void Set();
    bool IsSet() const { return state_->set; }

    struct Awaiter {
        std::shared_ptr<SignalState> state;
        bool await_ready() const noexcept { return state->set; }
        void await_suspend(Task::Handle h);
        void await_resume() {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<SignalState> state_ = std::make_shared<SignalState>();
};

}  // namespace engine
