// Bridges between streams and tasks: a task as a stream, and a stream awaited by a task.
#pragma once

#include <mutex>

#include "engine/rx/CancellationToken.h"
#include "engine/rx/MainThreadQueue.h"
#include "engine/rx/ObservableYieldInstruction.h"
#include "engine/rx/detail/ObservableCore.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

namespace engine::rx {
namespace detail {

// Starts an ownerless task on the current runtime; null when there is none.
std::shared_ptr<TaskState> StartTask(Task task);
// Stops a started task, on the main thread.
void StopTask(std::weak_ptr<TaskState> task, const std::shared_ptr<MainThreadQueue>& queue);
// Resumes a task parked on a stream, from any thread.
void WakeTask(std::weak_ptr<TaskState> task, const std::shared_ptr<MainThreadQueue>& queue);

Task RunToUnitObserver(Task inner, std::shared_ptr<ProducerSink<Unit>> sink);
template <class T>
Task RunToObserver(Task inner, std::shared_ptr<ProducerSink<T>> sink) {
    std::exception_ptr error;
    try {
        co_await std::move(inner);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) sink->ForwardError(error);
}

template <class T>
struct AwaitState {
    std::mutex mutex;
    bool done = false;
    bool doneOnMainThread = false;
    bool suspended = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::weak_ptr<TaskState> task;
    std::shared_ptr<MainThreadQueue> queue;

    void Finish(const T* v, std::exception_ptr e) {
        bool wake;
        {
            std::lock_guard lock(mutex);
            if (done) return;
            done = true;
            doneOnMainThread = !queue || queue->IsMainThread();
            if (v) value = *v;
            error = std::move(e);
            wake = suspended;
        }
        if (wake) WakeTask(task, queue);
    }
};

template <class T>
class ObservableAwaiter {
public:
    explicit ObservableAwaiter(Observable<T> source)
        : source_(std::move(source)), state_(std::make_shared<AwaitState<T>>()) {}
    ObservableAwaiter(ObservableAwaiter&&) = default;
    ~ObservableAwaiter() { subscription_.Dispose(); }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Task::Handle h) {
        TaskState* self = h.promise().state;
        self->wait = TaskState::Other{};
        state_->task = self->shared_from_this();
        state_->queue = MainThreadQueue::Current();
        std::weak_ptr<AwaitState<T>> weak = state_;
        subscription_ = source_.Subscribe(
            [weak](const T& v) {
                if (auto s = weak.lock()) s->Finish(&v, nullptr);
            },
            [weak](std::exception_ptr e) {
                if (auto s = weak.lock()) s->Finish(nullptr, e);
            },
            [weak] {
                if (auto s = weak.lock())
                    s->Finish(nullptr, std::make_exception_ptr(EmptySequenceException()));
            });
        std::unique_lock lock(state_->mutex);
        state_->suspended = true;
        if (!state_->done) return true;
        if (state_->doneOnMainThread) return false;  // answered at once: go on without a frame
        // A worker answered before the task parked: come back through the queue like any
        // later answer, so the task always resumes on the main thread in the frame loop.
        lock.unlock();
        if (auto q = state_->queue)
            q->Post([task = state_->task] {
                if (auto t = task.lock())
                    if (t->scheduler && t->status == TaskStatus::Suspended)
                        t->scheduler->Schedule(t);
            });
        return true;
    }
    T await_resume() {
        subscription_.Dispose();
        std::lock_guard lock(state_->mutex);
        if (state_->error) std::rethrow_exception(state_->error);
        return std::move(*state_->value);
    }

private:
    Observable<T> source_;
    std::shared_ptr<AwaitState<T>> state_;
    Disposable subscription_;
};

}  // namespace detail

// Runs the task made by `factory` for each subscription, as an ownerless task of the current
// runtime; emits one unit when it ends, or its error. Disposing stops the task. Main thread.
template <class F>
requires std::is_same_v<std::invoke_result_t<F&>, Task> Observable<Unit> FromCoroutine(F factory) {
    return Observable<Unit>::FromSubscribe([factory](const ObserverPtr<Unit>& down) -> Disposable {
        auto sink = std::make_shared<detail::ProducerSink<Unit>>(down);
        if (auto q = MainThreadQueue::Current(); q && !q->IsMainThread()) {
            sink->ForwardError(std::make_exception_ptr(
                std::logic_error("FromCoroutine: subscribed off the main thread; observe on the "
                                 "main thread first")));
            return Disposable::Empty();
        }
        Task task;
        try {
            task = factory();
        } catch (...) {
            sink->ForwardError(std::current_exception());
            return Disposable::Empty();
        }
        auto state = detail::StartTask(detail::RunToUnitObserver(std::move(task), sink));
        if (!state) {
            sink->ForwardError(
                std::make_exception_ptr(std::logic_error("FromCoroutine: no engine runtime")));
            return Disposable::Empty();
        }
        std::weak_ptr<TaskState> weakTask = state;
        std::weak_ptr<detail::ProducerSink<Unit>> weakSink = sink;
        auto queue = MainThreadQueue::Current();
        return Disposable::Create([weakTask, weakSink, queue] {
            if (auto s = weakSink.lock()) s->Dispose();
            detail::StopTask(weakTask, queue);
        });
    });
}

// A stream whose task reports to the observer itself; the token is cancelled when the
// subscriber goes, and the task decides when to stop. What the task throws is the error.
template <class T, class F>
Observable<T> FromCoroutine(F factory) {
    return Observable<T>::FromSubscribe([factory](const ObserverPtr<T>& down) -> Disposable {
        auto sink = std::make_shared<detail::ProducerSink<T>>(down);
        if (auto q = MainThreadQueue::Current(); q && !q->IsMainThread()) {
            sink->ForwardError(std::make_exception_ptr(
                std::logic_error("FromCoroutine: subscribed off the main thread; observe on the "
                                 "main thread first")));
            return Disposable::Empty();
        }
        CancellationToken token;
        Task task;
        try {
            task = factory(ObserverPtr<T>(sink), token);
        } catch (...) {
            sink->ForwardError(std::current_exception());
            return Disposable::Empty();
        }
        if (!detail::StartTask(detail::RunToObserver<T>(std::move(task), sink))) {
            sink->ForwardError(
                std::make_exception_ptr(std::logic_error("FromCoroutine: no engine runtime")));
            return Disposable::Empty();
        }
        std::weak_ptr<detail::ProducerSink<T>> weakSink = sink;
        return Disposable::Create([weakSink, token] {
            token.Cancel();
            if (auto s = weakSink.lock()) s->Dispose();
        });
    });
}

template <class T>
auto Observable<T>::operator co_await() const {
    return detail::ObservableAwaiter<T>(*this);
}

template <class T>
std::shared_ptr<ObservableYieldInstruction<T>> Observable<T>::ToYieldInstruction() const {
    return ObservableYieldInstruction<T>::Make(*this);
}

}  // namespace engine::rx
