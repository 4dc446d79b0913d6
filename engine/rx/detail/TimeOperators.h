// Operators on the main thread's clock and queue, and on the worker pool: observe on the main
// thread, start on a worker, timers, timeout, frame ticks, value watches, next frame.
#pragma once

#include "engine/core/Node.h"
#include "engine/rx/MainThreadQueue.h"
#include "engine/rx/WorkerPool.h"
#include "engine/rx/detail/ObservableCore.h"

namespace engine::rx {
namespace detail {

// The current runtime's queue, or a stream error saying there is none.
std::shared_ptr<MainThreadQueue> RequireQueue(const char* what);
std::int64_t FrameCountOf(const MainThreadQueue& queue);

template <class T>
class ObserveOnSink final : public Sink<T, T>,
                            public std::enable_shared_from_this<ObserveOnSink<T>> {
public:
    ObserveOnSink(ObserverPtr<T> d, std::shared_ptr<MainThreadQueue> q)
        : Sink<T, T>(std::move(d)), queue_(std::move(q)) {}
    void OnNext(const T& v) override {
        if (this->Done()) return;
        queue_->Post([self = this->shared_from_this(), v] { self->ForwardNext(v); });
    }
    void OnError(std::exception_ptr e) override {
        if (this->Done()) return;
        queue_->Post([self = this->shared_from_this(), e] { self->ForwardError(e); });
    }
    void OnCompleted() override {
        if (this->Done()) return;
        queue_->Post([self = this->shared_from_this()] { self->ForwardCompleted(); });
    }

private:
    std::shared_ptr<MainThreadQueue> queue_;
};

template <class T>
class TimeoutSink final : public Sink<T, T>, public std::enable_shared_from_this<TimeoutSink<T>> {
public:
    TimeoutSink(ObserverPtr<T> d, std::shared_ptr<MainThreadQueue> q, double seconds,
                TimeClock clock)
        : Sink<T, T>(std::move(d)), queue_(std::move(q)), seconds_(seconds), clock_(clock) {}

    void Start(const Observable<T>& source) {
        {
            std::lock_guard lock(gate_);
            Arm();
        }
        this->SetUpstream(source.SubscribeRaw(this->shared_from_this()));
    }
    void OnNext(const T& v) override {
        std::lock_guard lock(gate_);
        if (this->Done()) return;
        Disarm();
        Arm();
        this->ForwardNext(v);
    }
    void OnError(std::exception_ptr e) override {
        std::lock_guard lock(gate_);
        Disarm();
        this->ForwardError(e);
    }
    void OnCompleted() override {
        std::lock_guard lock(gate_);
        Disarm();
        this->ForwardCompleted();
    }
    void Dispose() override {
        Sink<T, T>::Dispose();
        std::lock_guard lock(gate_);
        Disarm();
    }

private:
    void Arm() {
        const std::uint64_t generation = ++generation_;
        // The timer owns the sink: a source that keeps nothing must still time out.
        timer_ = queue_->AddTimer(seconds_, clock_, [self = this->shared_from_this(), generation] {
            self->Fire(generation);
        });
    }
    void Disarm() {
        if (timer_) queue_->CancelTimer(std::exchange(timer_, 0));
    }
    void Fire(std::uint64_t generation) {
        std::lock_guard lock(gate_);
        if (generation != generation_) return;
        timer_ = 0;
        // Ending with the error disposes the source's subscription.
        this->ForwardError(std::make_exception_ptr(TimeoutException()));
    }

    std::shared_ptr<MainThreadQueue> queue_;
    double seconds_;
    TimeClock clock_;
    std::recursive_mutex gate_;
    std::uint64_t generation_ = 0;
    MainThreadQueue::Id timer_ = 0;
};

}  // namespace detail

template <class T>
Observable<T> Observable<T>::ObserveOnMainThread() const {
    return FromSubscribe([src = *this](const ObserverPtr<T>& down) -> Disposable {
        auto queue = detail::RequireQueue("ObserveOnMainThread");
        if (!queue) {
            down->OnError(std::make_exception_ptr(
                std::logic_error("ObserveOnMainThread: no engine runtime")));
            return Disposable::Empty();
        }
        return detail::SubscribeSink<detail::ObserveOnSink<T>>(src, down, queue);
    });
}

template <class T>
Observable<T> Observable<T>::Timeout(double seconds, TimeClock clock) const {
    return FromSubscribe([src = *this, seconds, clock](const ObserverPtr<T>& down) -> Disposable {
        auto queue = detail::RequireQueue("Timeout");
        if (!queue) {
            down->OnError(std::make_exception_ptr(std::logic_error("Timeout: no engine runtime")));
            return Disposable::Empty();
        }
        auto sink = std::make_shared<detail::TimeoutSink<T>>(down, queue, seconds, clock);
        sink->Start(src);
        return Disposable::Weak(sink);
    });
}

// Runs `work` on a worker for each subscription; its result (a unit for void work) is
// emitted on that worker, followed by completion; what it throws is the stream's error.
template <class F>
auto Start(F work) {
    using R0 = std::invoke_result_t<F&>;
    using R = std::conditional_t<std::is_void_v<R0>, Unit, std::decay_t<R0>>;
    return Observable<R>::FromSubscribe([work](const ObserverPtr<R>& down) {
        auto sink = std::make_shared<detail::ProducerSink<R>>(down);
        WorkerPool::Shared().Post([sink, work]() mutable {
            if (sink->Done()) return;
            std::optional<R> result;
            try {
                if constexpr (std::is_void_v<R0>) {
                    work();
                    result.emplace();
                } else {
                    result.emplace(work());
                }
            } catch (...) {
                sink->ForwardError(std::current_exception());
                return;
            }
            sink->ForwardNext(*result);
            sink->ForwardCompleted();
        });
        return Disposable::Weak(sink);
    });
}

// One value (0) on the first frame at which `seconds` have passed on the clock, then the end.
Observable<std::int64_t> Timer(double seconds, TimeClock clock = TimeClock::Scaled);

// One unit on the next frame, then the end.
Observable<Unit> NextFrame();

// The frame count, once per frame from the next frame on; never ends.
Observable<std::int64_t> EveryUpdate();
// The same, ending when the node (the component's node) is destroyed.
Observable<std::int64_t> EveryUpdate(Node* node);
Observable<std::int64_t> EveryUpdate(Component* component);

// The getter's value at once, then once per frame whenever it differs from the last one.
// Bound to a node, it ends when the node is destroyed. Main thread only.
namespace detail {
template <class V, class F>
Observable<V> WatchValue(Ref<Node> node, bool bound, F getter);
template <class F>
using GetterResult = std::decay_t<std::invoke_result_t<F&>>;
}  // namespace detail
template <class F>
Observable<detail::GetterResult<F>> ObserveEveryValueChanged(Node* node, F getter);
template <class F>
Observable<detail::GetterResult<F>> ObserveEveryValueChanged(Component* component, F getter) {
    return ObserveEveryValueChanged(component ? component->GetNode() : nullptr, std::move(getter));
}
template <class F>
Observable<detail::GetterResult<F>> ObserveEveryValueChanged(F getter) {
    return detail::WatchValue<detail::GetterResult<F>>(Ref<Node>(), false, std::move(getter));
}

namespace detail {
template <class V, class F>
Observable<V> WatchValue(Ref<Node> node, bool bound, F getter) {
    return Observable<V>::FromSubscribe(
        [node, bound, getter](const ObserverPtr<V>& down) -> Disposable {
            auto sink = std::make_shared<ProducerSink<V>>(down);
            if (bound && !node) {
                sink->ForwardCompleted();
                return Disposable::Empty();
            }
            auto queue = RequireQueue("ObserveEveryValueChanged");
            auto last = std::make_shared<std::optional<V>>();
            F get = getter;  // each subscription calls its own copy
            try {
                last->emplace(get());
            } catch (...) {
                sink->ForwardError(std::current_exception());
                return Disposable::Empty();
            }
            sink->ForwardNext(**last);
            if (!queue) return Disposable::Weak(sink);
            queue->AddFrameCallback([sink, node, bound, get, last]() mutable {
                if (sink->Done()) return false;
                if (bound && !node) {
                    sink->ForwardCompleted();
                    return false;
                }
                try {
                    V now = get();
                    if (!(now == **last)) {
                        **last = now;
                        sink->ForwardNext(now);
                    }
                } catch (...) {
                    sink->ForwardError(std::current_exception());
                    return false;
                }
                return true;
            });
            return Disposable::Weak(sink);
        });
}
}  // namespace detail

template <class F>
Observable<detail::GetterResult<F>> ObserveEveryValueChanged(Node* node, F getter) {
    if (!node) return Empty<detail::GetterResult<F>>();  // bound to a node that is already gone
    return detail::WatchValue<detail::GetterResult<F>>(Ref<Node>(node), true, std::move(getter));
}

}  // namespace engine::rx
