/*
 * Connects streams and tasks to the running engine. Subscribing to a timer or frame stream wraps
 * the observer in a ProducerSink and registers a callback with the current MainThreadQueue, which
 * then keeps the sink alive and feeds it from its per-frame drain. When there is no runtime, that
 * subscriber gets an error instead. Stopping and waking a task are moved to the main thread before
 * they touch its scheduler.
 */
#include "engine/rx/Rx.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine::rx {
namespace detail {

void ReportUnhandled(std::exception_ptr error, std::string_view where) {
    Log::Exception(error, where);
}

std::shared_ptr<MainThreadQueue> RequireQueue(const char*) {
    return MainThreadQueue::Current();
}

std::int64_t FrameCountOf(const MainThreadQueue& queue) {
    return queue.GetClock().frameCount;
}

std::shared_ptr<TaskState> StartTask(Task task) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    return rt->Scheduler().Start(nullptr, std::move(task), true);
}

namespace {
// Runs f in place on the main thread or when queue is null; otherwise f waits for the queue's next
// drain.
template <class F>
void OnMainThread(const std::shared_ptr<MainThreadQueue>& queue, F f) {
    if (queue && !queue->IsMainThread())
        queue->Post(std::move(f));
    else
        f();
}
}  // namespace

void StopTask(std::weak_ptr<TaskState> task, const std::shared_ptr<MainThreadQueue>& queue) {
    OnMainThread(queue, [task] {
        // A posted call runs later, so the task is looked up again here and skipped if it has
        // gone.
        if (auto t = task.lock())
            if (t->scheduler) t->scheduler->Stop(t);
    });
}

void WakeTask(std::weak_ptr<TaskState> task, const std::shared_ptr<MainThreadQueue>& queue) {
    OnMainThread(queue, [task] {
        // The status is tested when the call runs, not when the wake was requested, because it may
        // have changed in between.
        if (auto t = task.lock())
            if (t->scheduler && t->status == TaskStatus::Suspended) t->scheduler->Schedule(t);
    });
}

Task RunToUnitObserver(Task inner, std::shared_ptr<ProducerSink<Unit>> sink) {
    std::exception_ptr error;
    try {
        co_await std::move(inner);
    } catch (...) {
        error = std::current_exception();
    }
    // Forwarding happens outside the try, so an exception thrown by a subscriber is not mistaken
    // for a failure of inner.
    if (error) {
        sink->ForwardError(error);
    } else {
        sink->ForwardNext(Unit{});
        sink->ForwardCompleted();
    }
}

namespace {

template <class T>
Disposable NoRuntime(const std::shared_ptr<ProducerSink<T>>& sink, const char* what) {
    // The error arrives during Subscribe itself, with a message such as "Timer: no engine
    // runtime".
    sink->ForwardError(
        std::make_exception_ptr(std::logic_error(std::string(what) + ": no engine runtime")));
    return Disposable::Empty();
}

// A per-frame stream: tick returns false once it has ended the sink.
template <class T, class F>
Observable<T> FrameStream(const char* what, F tick) {
    return Observable<T>::FromSubscribe([what, tick](const ObserverPtr<T>& down) -> Disposable {
        auto sink = std::make_shared<ProducerSink<T>>(down);
        auto queue = MainThreadQueue::Current();
        if (!queue) return NoRuntime(sink, what);
        // The queue owns this callback, and through it the sink, so q is a raw pointer: a shared
        // one would make a cycle. Disposing the subscription only marks the sink done; the
        // callback leaves the queue at its next tick by returning false.
        queue->AddFrameCallback([sink, tick, q = queue.get()]() mutable {
            if (sink->Done()) return false;
            return tick(*sink, *q);
        });
        return Disposable::Weak(sink);
    });
}

}  // namespace
}  // namespace detail

Observable<std::int64_t> Timer(double seconds, TimeClock clock) {
    using detail::ProducerSink;
    return Observable<std::int64_t>::FromSubscribe(
        [seconds, clock](const ObserverPtr<std::int64_t>& down) {
            auto sink = std::make_shared<ProducerSink<std::int64_t>>(down);
            auto queue = MainThreadQueue::Current();
            if (!queue) return detail::NoRuntime(sink, "Timer");
            const auto id = queue->AddTimer(seconds, clock, [sink] {
                sink->ForwardNext(0);
                sink->ForwardCompleted();
            });
            std::weak_ptr<MainThreadQueue> weakQueue = queue;
            std::weak_ptr<ProducerSink<std::int64_t>> weakSink = sink;
            return Disposable::Create([weakQueue, weakSink, id] {
                // The sink is ended first, so a timer that still fires finds it done. Both handles
                // are weak, so keeping the subscription extends neither the queue's life nor the
                // sink's.
                if (auto s = weakSink.lock()) s->Dispose();
                if (auto q = weakQueue.lock()) q->CancelTimer(id);
            });
        });
}

Observable<Unit> NextFrame() {
    return detail::FrameStream<Unit>("NextFrame",
                                     [](detail::ProducerSink<Unit>& sink, MainThreadQueue&) {
                                         sink.ForwardNext(Unit{});
                                         sink.ForwardCompleted();
                                         return false;
                                     });
}

Observable<std::int64_t> EveryUpdate() {
    return detail::FrameStream<std::int64_t>(
        "EveryUpdate", [](detail::ProducerSink<std::int64_t>& sink, MainThreadQueue& q) {
            sink.ForwardNext(q.GetClock().frameCount);
            return true;
        });
}

Observable<std::int64_t> EveryUpdate(Node* node) {
    if (!node || node->IsDestroyed()) return Empty<std::int64_t>();
    Ref<Node> ref(node);
    return detail::FrameStream<std::int64_t>(
        "EveryUpdate", [ref](detail::ProducerSink<std::int64_t>& sink, MainThreadQueue& q) {
            // Tested every frame, so the stream completes at the first tick after the node has
            // gone.
            if (!ref) {
                sink.ForwardCompleted();
                return false;
            }
            sink.ForwardNext(q.GetClock().frameCount);
            return true;
        });
}

Observable<std::int64_t> EveryUpdate(Component* component) {
    // The stream follows the component's node, not the component; a null component gives an empty
    // stream.
    return EveryUpdate(component ? component->GetNode() : nullptr);
}

}  // namespace engine::rx
