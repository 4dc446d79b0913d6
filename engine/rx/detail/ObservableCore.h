// The stream type and its factories; Observable.h adds the operators.
//
// Every operator returns a new Observable; nothing runs until Subscribe. Functions given to
// operators may throw: the exception becomes the stream's error. An error that reaches a
// subscriber without an error handler is logged with its message. Notifications of one
// subscription never overlap; they arrive on the thread that produced them (a worker for
// Start, the main thread for ObserveOnMainThread, timers and frame streams).
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/RxExceptions.h"
#include "engine/rx/Unit.h"

namespace engine {
class Node;
class Component;
}  // namespace engine

namespace engine::rx {

template <class T>
class Observable;
template <class T>
class ConnectableObservable;
template <class T>
class ObservableYieldInstruction;

// Which virtual clock a timer runs on: scaled game time or unscaled real time.
enum class TimeClock { Scaled, Real };

template <class T>
class ObservableSource {
public:
    virtual ~ObservableSource() = default;
    virtual Disposable Subscribe(const ObserverPtr<T>& observer) const = 0;
};

namespace detail {
template <class X>
struct ObservableValue;
template <class X>
struct ObservableValue<Observable<X>> {
    using type = X;
};
template <class F, class T>
using SelectResult = std::decay_t<std::invoke_result_t<F&, const T&>>;
template <class F, class T>
using SelectManyResult = typename ObservableValue<SelectResult<F, T>>::type;
template <class T, class F>
class FunctionSource;
struct Awaiter;
}  // namespace detail

template <class T>
class Observable {
public:
    using ValueType = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<const ObservableSource<T>> source)
        : source_(std::move(source)) {}

    // A source from a subscribe function (const ObserverPtr<T>&) -> Disposable.
    template <class F>
    static Observable FromSubscribe(F subscribe);

    bool IsSet() const { return static_cast<bool>(source_); }

    // Subscriptions. Handlers: next(value) (or next() for any stream), error(exception_ptr),
    // completed(). The handle stops every later notification when disposed.
    Disposable Subscribe() const;
    template <class N>
    Disposable Subscribe(N onNext) const;
    template <class N, class E>
    Disposable Subscribe(N onNext, E onError) const;
    template <class N, class E, class C>
    Disposable Subscribe(N onNext, E onError, C onCompleted) const;
    Disposable Subscribe(const ObserverPtr<T>& observer) const;
    // Subscribes an operator's own observer as it is; the library's building block.
    Disposable SubscribeRaw(const ObserverPtr<T>& observer) const;

    // Transforming and filtering.
    template <class F>
    Observable<detail::SelectResult<F, T>> Select(F f) const;
    template <class F>
    Observable<detail::SelectManyResult<F, T>> SelectMany(F f) const;
    template <class P>
    Observable Where(P predicate) const;
    Observable<Unit> AsUnitObservable() const;

    // Side effects.
    template <class N>
    Observable Do(N onNext) const;
    template <class N, class E>
    Observable Do(N onNext, E onError) const;
    template <class N, class E, class C>
    Observable Do(N onNext, E onError, C onCompleted) const;
    template <class E>
    Observable DoOnError(E onError) const;
    template <class C>
    Observable DoOnCompleted(C onCompleted) const;
    // Runs once after the error or the completion, or when the subscription is disposed.
    template <class F>
    Observable Finally(F action) const;

    // Taking part of a stream.
    Observable First() const;
    Observable FirstOrDefault() const;
    Observable Take(int count) const;
    Observable Skip(int count) const;
    template <class U>
    Observable TakeUntil(const Observable<U>& other) const;
    // Windows of `count` values opened every `skip` values; partial windows at completion.
    Observable<std::vector<T>> Buffer(int count, int skip) const;
    Observable<std::vector<T>> Buffer(int count) const { return Buffer(count, count); }

    // Combining.
    Observable Merge(const Observable& other) const;
    Observable Amb(const Observable& other) const;

    // Errors and time.
    template <class F>
    Observable Catch(F handler) const;
    template <class E, class F>
    Observable Catch(F handler) const;
    // Fails with TimeoutException and disposes the source when `seconds` pass without a value.
    Observable Timeout(double seconds, TimeClock clock = TimeClock::Scaled) const;

    // Sharing.
    ConnectableObservable<T> Publish() const;
    ConnectableObservable<T> PublishLast() const;
    Observable Share() const;

    // Repeating and lifetimes. Repeat subscribes again after each completion; a source that
    // completes during its own subscription is resubscribed on the next frame, not at once.
    Observable Repeat() const;
    Observable RepeatUntilDestroyed(Node* node) const;
    Observable RepeatUntilDestroyed(Component* component) const;
    Observable TakeUntilDestroyed(Node* node) const;
    Observable TakeUntilDestroyed(Component* component) const;

    // Threads.
    Observable ObserveOnMainThread() const;

    // Bridges to tasks: awaiting gives the first value or rethrows the error.
    std::shared_ptr<ObservableYieldInstruction<T>> ToYieldInstruction() const;
    auto operator co_await() const;

private:
    std::shared_ptr<const ObservableSource<T>> source_;
};

namespace detail {

template <class T, class F>
class FunctionSource final : public ObservableSource<T> {
public:
    explicit FunctionSource(F f) : f_(std::move(f)) {}
    Disposable Subscribe(const ObserverPtr<T>& observer) const override { return f_(observer); }

private:
    F f_;
};

struct NoHandler {};

template <class H, class... A>
void Invoke(H& h, A&&... a) {
    if constexpr (std::is_same_v<H, NoHandler>) {
    } else if constexpr (std::is_invocable_v<H&, A...>) {
        h(std::forward<A>(a)...);
    } else {
        h();
    }
}

// The subscriber's end of a chain: guards against late notifications and reports what the
// subscriber's own handlers throw, which ends its subscription.
template <class T, class N, class E, class C>
class LambdaObserver final : public Observer<T>, public IDisposable {
public:
    LambdaObserver(N n, E e, C c)
        : next_(std::move(n)), error_(std::move(e)), completed_(std::move(c)) {}

    void SetUpstream(Disposable d) { upstream_.Set(std::move(d)); }
    void OnNext(const T& v) override {
        if (done_.load(std::memory_order_acquire)) return;
        try {
            Invoke(next_, v);
        } catch (...) {
            ReportUnhandled(std::current_exception(), "stream subscriber");
            Dispose();
        }
    }
    void OnError(std::exception_ptr e) override {
        if (done_.exchange(true, std::memory_order_acq_rel)) return;
        if constexpr (std::is_same_v<E, NoHandler>) {
            ReportUnhandled(e, "unhandled stream error");
        } else {
            try {
                error_(e);
            } catch (...) {
                ReportUnhandled(std::current_exception(), "stream error handler");
            }
        }
        upstream_.Dispose();
    }
    void OnCompleted() override {
        if (done_.exchange(true, std::memory_order_acq_rel)) return;
        try {
            Invoke(completed_);
        } catch (...) {
            ReportUnhandled(std::current_exception(), "stream completion handler");
        }
        upstream_.Dispose();
    }
    void Dispose() override {
        done_.store(true, std::memory_order_release);
        upstream_.Dispose();
    }
    bool IsDisposed() const override { return done_.load(std::memory_order_acquire); }

private:
    N next_;
    E error_;
    C completed_;
    std::atomic<bool> done_{false};
    UpstreamSlot upstream_;
};

template <class T, class N, class E, class C>
Disposable SubscribeLambda(const Observable<T>& source, N n, E e, C c) {
    auto observer =
        std::make_shared<LambdaObserver<T, N, E, C>>(std::move(n), std::move(e), std::move(c));
    observer->SetUpstream(source.SubscribeRaw(observer));
    return Disposable(observer);
}

}  // namespace detail

template <class T>
template <class F>
Observable<T> Observable<T>::FromSubscribe(F subscribe) {
    return Observable(std::make_shared<detail::FunctionSource<T, F>>(std::move(subscribe)));
}

template <class T>
Disposable Observable<T>::SubscribeRaw(const ObserverPtr<T>& observer) const {
    if (!source_) {
        observer->OnError(
            std::make_exception_ptr(std::logic_error("subscribed to an empty Observable handle")));
        return Disposable::Empty();
    }
    return source_->Subscribe(observer);
}

template <class T>
Disposable Observable<T>::Subscribe() const {
    return detail::SubscribeLambda(*this, detail::NoHandler{}, detail::NoHandler{},
                                   detail::NoHandler{});
}
template <class T>
template <class N>
Disposable Observable<T>::Subscribe(N onNext) const {
    return detail::SubscribeLambda(*this, std::move(onNext), detail::NoHandler{},
                                   detail::NoHandler{});
}
template <class T>
template <class N, class E>
Disposable Observable<T>::Subscribe(N onNext, E onError) const {
    return detail::SubscribeLambda(*this, std::move(onNext), std::move(onError),
                                   detail::NoHandler{});
}
template <class T>
template <class N, class E, class C>
Disposable Observable<T>::Subscribe(N onNext, E onError, C onCompleted) const {
    return detail::SubscribeLambda(*this, std::move(onNext), std::move(onError),
                                   std::move(onCompleted));
}
template <class T>
Disposable Observable<T>::Subscribe(const ObserverPtr<T>& observer) const {
    return Subscribe([observer](const T& v) { observer->OnNext(v); },
                     [observer](std::exception_ptr e) { observer->OnError(e); },
                     [observer] { observer->OnCompleted(); });
}

// ---- factories ----

// Runs `subscribe(observer)` for each subscription; it returns what ends that subscription.
template <class T, class F>
Observable<T> Create(F subscribe) {
    return Observable<T>::FromSubscribe([subscribe](const ObserverPtr<T>& observer) -> Disposable {
        try {
            return subscribe(observer);
        } catch (...) {
            observer->OnError(std::current_exception());
            return Disposable::Empty();
        }
    });
}

template <class T>
Observable<T> Return(T value) {
    return Observable<T>::FromSubscribe([value](const ObserverPtr<T>& o) {
        o->OnNext(value);
        o->OnCompleted();
        return Disposable::Empty();
    });
}

inline Observable<Unit> ReturnUnit() {
    return Return(Unit{});
}

template <class T>
Observable<T> Empty() {
    return Observable<T>::FromSubscribe([](const ObserverPtr<T>& o) {
        o->OnCompleted();
        return Disposable::Empty();
    });
}

template <class T>
Observable<T> Never() {
    return Observable<T>::FromSubscribe([](const ObserverPtr<T>&) { return Disposable::Empty(); });
}

template <class T>
Observable<T> Throw(std::exception_ptr error) {
    return Observable<T>::FromSubscribe([error](const ObserverPtr<T>& o) {
        o->OnError(error);
        return Disposable::Empty();
    });
}

template <class T, class E>
requires std::derived_from<E, std::exception> Observable<T> Throw(E error) {
    return Throw<T>(std::make_exception_ptr(std::move(error)));
}

// Builds the stream anew for each subscription.
template <class F>
auto Defer(F factory) -> std::decay_t<std::invoke_result_t<F&>> {
    using O = std::decay_t<std::invoke_result_t<F&>>;
    using T = typename O::ValueType;
    return O::FromSubscribe([factory](const ObserverPtr<T>& o) -> Disposable {
        O inner;
        try {
            auto make = factory;  // each subscription calls its own copy
            inner = make();
        } catch (...) {
            o->OnError(std::current_exception());
            return Disposable::Empty();
        }
        return inner.SubscribeRaw(o);
    });
}

namespace detail {
// The first sink of a source that produces values itself.
template <class T>
class ProducerSink final : public Sink<T, T> {
public:
    using Sink<T, T>::Sink;
    void OnNext(const T& v) override { this->ForwardNext(v); }
    using Sink<T, T>::Done;
    using Sink<T, T>::ForwardNext;
    using Sink<T, T>::ForwardError;
    using Sink<T, T>::ForwardCompleted;
};
template <class T>
using RangeSink = ProducerSink<T>;
}  // namespace detail

// count consecutive integers from start, synchronously; stops early when disposed.
inline Observable<int> Range(int start, int count) {
    return Observable<int>::FromSubscribe([start, count](const ObserverPtr<int>& o) {
        auto sink = std::make_shared<detail::RangeSink<int>>(o);
        for (int i = 0; i < count && !sink->Done(); ++i) sink->OnNext(start + i);
        sink->ForwardCompleted();
        return Disposable::Weak(sink);
    });
}

}  // namespace engine::rx
