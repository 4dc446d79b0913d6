// Single-source operators: select, where, do, finally, first, take, skip, buffer, catch, repeat.
#pragma once

#include <deque>

#include "engine/rx/detail/ObservableCore.h"

namespace engine::rx {
namespace detail {

// Passes values on unchanged. CatchSink wraps its subscriber in one for the replacement stream,
// because by then the catching sink has marked itself done.
template <class T>
class ForwardSink final : public Sink<T, T> {
public:
    using Sink<T, T>::Sink;
    void OnNext(const T& v) override { this->ForwardNext(v); }
};

// Keeps its own copy of the function, so a function object with mutable state starts each
// subscription from the state captured when the operator was built.
template <class T, class U, class F>
class SelectSink final : public Sink<T, U> {
public:
    SelectSink(ObserverPtr<U> d, const F& f) : Sink<T, U>(std::move(d)), f_(f) {}
    void OnNext(const T& v) override {
        if (this->Done()) return;
        try {
            // f_ runs before ForwardNext is entered, so a value whose mapping throws sends nothing
            // down and ends the stream with that exception.
            this->ForwardNext(f_(v));
        } catch (...) {
            this->FailWithCurrent();
        }
    }

private:
    F f_;
};

template <class T, class P>
class WhereSink final : public Sink<T, T> {
public:
    WhereSink(ObserverPtr<T> d, const P& p) : Sink<T, T>(std::move(d)), p_(p) {}
    void OnNext(const T& v) override {
        if (this->Done()) return;
        bool pass;
        try {
            pass = p_(v);
        } catch (...) {
            this->FailWithCurrent();
            return;
        }
        // Outside the try, so the catch above covers the predicate alone and not work done further
        // down the chain.
        if (pass) this->ForwardNext(v);
    }

private:
    P p_;
};

// Each handler runs before the notification it watches is passed on, and one that throws replaces
// that notification with its own exception: a failing completion handler turns a normal end into
// an error, and a failing error handler hides the original one. Invoke skips a NoHandler slot.
template <class T, class N, class E, class C>
class DoSink final : public Sink<T, T> {
public:
    DoSink(ObserverPtr<T> d, const N& n, const E& e, const C& c)
        : Sink<T, T>(std::move(d)), n_(n), e_(e), c_(c) {}
    void OnNext(const T& v) override {
        if (this->Done()) return;
        try {
            Invoke(n_, v);
        } catch (...) {
            this->FailWithCurrent();
            return;
        }
        this->ForwardNext(v);
    }
    void OnError(std::exception_ptr e) override {
        if (this->Done()) return;
        try {
            // Passed without a move, because e is still needed for the forward below.
            Invoke(e_, e);
        } catch (...) {
            this->FailWithCurrent();
            return;
        }
        this->ForwardError(e);
    }
    void OnCompleted() override {
        if (this->Done()) return;
        try {
            Invoke(c_);
        } catch (...) {
            this->FailWithCurrent();
            return;
        }
        this->ForwardCompleted();
    }

private:
    N n_;
    E e_;
    C c_;
};

// The action has three triggers: error, completion and Dispose. On an error or completion the
// subscriber is told first and the action runs afterwards. Dispose may still come after such an
// end, so ran_ lets only the first trigger through.
template <class T, class F>
class FinallySink final : public Sink<T, T> {
public:
    FinallySink(ObserverPtr<T> d, const F& f) : Sink<T, T>(std::move(d)), f_(f) {}
    void OnNext(const T& v) override { this->ForwardNext(v); }
    void OnError(std::exception_ptr e) override {
        this->ForwardError(e);
        Run();
    }
    void OnCompleted() override {
        this->ForwardCompleted();
        Run();
    }
    void Dispose() override {
        Sink<T, T>::Dispose();
        Run();
    }

private:
    void Run() {
        // The exchange tests and sets in one step, so a thread that ends the stream and another
        // that disposes it cannot both run f_.
        if (ran_.exchange(true)) return;
        try {
            f_();
        } catch (...) {
            // Reported rather than sent down, because the stream has already ended or been
            // disposed at this point.
            ReportUnhandled(std::current_exception(), "Finally");
        }
    }
    F f_;
    std::atomic<bool> ran_{false};
};

// Completion follows the first value at once, so OnCompleted gets past its Done check only when
// the source ended without a value.
template <class T>
class FirstSink final : public Sink<T, T> {
public:
    FirstSink(ObserverPtr<T> d, bool orDefault) : Sink<T, T>(std::move(d)), orDefault_(orDefault) {}
    void OnNext(const T& v) override {
        if (this->Done()) return;
        this->ForwardNext(v);
        this->ForwardCompleted();
    }
    void OnCompleted() override {
        if (this->Done()) return;
        if (orDefault_) {
            // A T without a default constructor still compiles here; the stream then completes
            // without a value.
            if constexpr (std::is_default_constructible_v<T>) this->ForwardNext(T{});
            this->ForwardCompleted();
        } else {
            this->ForwardError(std::make_exception_ptr(EmptySequenceException()));
        }
    }

private:
    bool orDefault_;
};

template <class T>
class TakeSink final : public Sink<T, T> {
public:
    TakeSink(ObserverPtr<T> d, int count) : Sink<T, T>(std::move(d)), left_(count) {}
    void OnNext(const T& v) override {
        if (this->Done()) return;
        // Forwards before counting, so left_ has to start at 1 or more. Take(2) over 5, 6, 7 sends
        // 5 (left_ 1), then 6 (left_ 0), and completes right there without waiting for another
        // value.
        this->ForwardNext(v);
        if (--left_ <= 0) this->ForwardCompleted();
    }

private:
    int left_;
};

template <class T>
class SkipSink final : public Sink<T, T> {
public:
    SkipSink(ObserverPtr<T> d, int count) : Sink<T, T>(std::move(d)), left_(count) {}
    void OnNext(const T& v) override {
        // Skip(2) over 5, 6, 7 takes left_ from 2 to 0 and sends only 7. The counter then rests at
        // 0, so a long stream cannot run it below.
        if (left_ > 0) {
            --left_;
            return;
        }
        this->ForwardNext(v);
    }

private:
    int left_;
};

// Holds the open windows, oldest first. With count 3 and skip 2, the values 1 to 5 give [1,2,3],
// then [3,4,5], and [5] is left for completion. With count 2 and skip 3 they give [1,2] and [4,5];
// 3 arrives while no window is open and is dropped. Windows still open when the source fails are
// not emitted.
template <class T>
class BufferSink final : public Sink<T, std::vector<T>> {
public:
    BufferSink(ObserverPtr<std::vector<T>> d, int count, int skip)
        : Sink<T, std::vector<T>>(std::move(d)), count_(count), skip_(skip) {}
    void OnNext(const T& v) override {
        if (this->Done()) return;
        // index_ counts values from 0, so the first value opens a window. skip_ must not be zero
        // here, which Buffer checks.
        if (index_++ % skip_ == 0) open_.emplace_back();
        for (auto& b : open_) b.push_back(v);
        // Windows open on different values, so the front one is the longest and at most one fills
        // per value.
        if (!open_.empty() && static_cast<int>(open_.front().size()) == count_) {
            // Taken out of open_ before it is forwarded, so the deque is already consistent if the
            // subscriber calls back into this chain.
            std::vector<T> full = std::move(open_.front());
            open_.pop_front();
            this->ForwardNext(full);
        }
    }
    void OnCompleted() override {
        if (this->Done()) return;
        while (!open_.empty()) {
            std::vector<T> part = std::move(open_.front());
            open_.pop_front();
            if (!part.empty()) this->ForwardNext(part);
        }
        this->ForwardCompleted();
    }

private:
    int count_;
    int skip_;
    std::uint64_t index_ = 0;
    std::deque<std::vector<T>> open_;
};

// Switches to the handler's stream once. The replacement goes straight to down_, so an error from
// it reaches the subscriber and does not call the handler again.
template <class T>
class CatchSink final : public Sink<T, T> {
public:
    using Handler = std::function<Observable<T>(std::exception_ptr)>;
    CatchSink(ObserverPtr<T> d, const Handler& h) : Sink<T, T>(std::move(d)), handler_(h) {}
    void OnNext(const T& v) override { this->ForwardNext(v); }
    void OnError(std::exception_ptr e) override {
        if (!this->MarkDone()) return;
        // The failed source is let go before the handler can subscribe to anything new.
        this->upstream_.Dispose();
        Observable<T> next;
        try {
            next = handler_(e);
        } catch (...) {
            this->down_->OnError(std::current_exception());
            return;
        }
        auto inner = std::make_shared<ForwardSink<T>>(this->down_);
        // Stored before subscribing, so a Dispose that arrives while the replacement is still
        // being subscribed can reach it.
        next_.Set(Disposable::Weak(inner));
        inner->SetUpstream(next.SubscribeRaw(inner));
    }
    void Dispose() override {
        Sink<T, T>::Dispose();
        next_.Dispose();
    }

private:
    Handler handler_;
    UpstreamSlot next_;
};

}  // namespace detail

template <class T>
template <class F>
Observable<detail::SelectResult<F, T>> Observable<T>::Select(F f) const {
    using U = detail::SelectResult<F, T>;
    // Captures a copy of this handle, so the returned stream does not depend on the lifetime of
    // the object it was called on. The other operators do the same.
    return Observable<U>::FromSubscribe([src = *this, f](const ObserverPtr<U>& down) {
        return detail::SubscribeSink<detail::SelectSink<T, U, F>>(src, down, f);
    });
}

template <class T>
template <class P>
Observable<T> Observable<T>::Where(P predicate) const {
    return FromSubscribe([src = *this, predicate](const ObserverPtr<T>& down) {
        return detail::SubscribeSink<detail::WhereSink<T, P>>(src, down, predicate);
    });
}

template <class T>
Observable<Unit> Observable<T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

template <class T>
template <class N, class E, class C>
Observable<T> Observable<T>::Do(N onNext, E onError, C onCompleted) const {
    return FromSubscribe([src = *this, onNext, onError, onCompleted](const ObserverPtr<T>& down) {
        return detail::SubscribeSink<detail::DoSink<T, N, E, C>>(src, down, onNext, onError,
                                                                 onCompleted);
    });
}
template <class T>
template <class N>
Observable<T> Observable<T>::Do(N onNext) const {
    return Do(std::move(onNext), detail::NoHandler{}, detail::NoHandler{});
}
template <class T>
template <class N, class E>
Observable<T> Observable<T>::Do(N onNext, E onError) const {
    return Do(std::move(onNext), std::move(onError), detail::NoHandler{});
}
template <class T>
template <class E>
Observable<T> Observable<T>::DoOnError(E onError) const {
    return Do(detail::NoHandler{}, std::move(onError), detail::NoHandler{});
}
template <class T>
template <class C>
Observable<T> Observable<T>::DoOnCompleted(C onCompleted) const {
    return Do(detail::NoHandler{}, detail::NoHandler{}, std::move(onCompleted));
}

template <class T>
template <class F>
Observable<T> Observable<T>::Finally(F action) const {
    return FromSubscribe([src = *this, action](const ObserverPtr<T>& down) {
        auto sink = std::make_shared<detail::FinallySink<T, F>>(down, action);
        sink->SetUpstream(src.SubscribeRaw(sink));
        // Strong: the action must run when the subscriber disposes, even after the source
        // has let go of the sink.
        return Disposable(sink);
    });
}

template <class T>
Observable<T> Observable<T>::First() const {
    return FromSubscribe([src = *this](const ObserverPtr<T>& down) {
        return detail::SubscribeSink<detail::FirstSink<T>>(src, down, false);
    });
}

template <class T>
Observable<T> Observable<T>::FirstOrDefault() const {
    return FromSubscribe([src = *this](const ObserverPtr<T>& down) {
        return detail::SubscribeSink<detail::FirstSink<T>>(src, down, true);
    });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    // TakeSink would let one value through before looking at its counter, so zero and negative
    // counts are settled here, without subscribing to the source.
    if (count <= 0) return Empty<T>();
    return FromSubscribe([src = *this, count](const ObserverPtr<T>& down) {
        return detail::SubscribeSink<detail::TakeSink<T>>(src, down, count);
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    if (count <= 0) return *this;
    return FromSubscribe([src = *this, count](const ObserverPtr<T>& down) {
        return detail::SubscribeSink<detail::SkipSink<T>>(src, down, count);
    });
}

template <class T>
Observable<std::vector<T>> Observable<T>::Buffer(int count, int skip) const {
    // Thrown to the caller while the stream is being built, not delivered as a stream error.
    if (count <= 0 || skip <= 0)
        throw std::invalid_argument("Buffer: count and skip must be positive");
    using V = std::vector<T>;
    return Observable<V>::FromSubscribe([src = *this, count, skip](const ObserverPtr<V>& down) {
        return detail::SubscribeSink<detail::BufferSink<T>>(src, down, count, skip);
    });
}

template <class T>
template <class F>
Observable<T> Observable<T>::Catch(F handler) const {
    typename detail::CatchSink<T>::Handler h = std::move(handler);
    return FromSubscribe([src = *this, h](const ObserverPtr<T>& down) {
        return detail::SubscribeSink<detail::CatchSink<T>>(src, down, h);
    });
}

template <class T>
template <class E, class F>
Observable<T> Observable<T>::Catch(F handler) const {
    // Wraps the typed handler in an untyped one and hands it to the other overload, which does the
    // switching.
    return Catch([handler](std::exception_ptr e) -> Observable<T> {
        try {
            std::rethrow_exception(e);
        } catch (const E& typed) {
            // An exception thrown by the handler itself is not caught by the clause below; it
            // leaves the lambda, and CatchSink sends it down as the new error.
            return handler(typed);
        } catch (...) {
            // Errors of other types become a failing replacement stream, so they continue down
            // with the same exception.
            return Throw<T>(std::current_exception());
        }
    });
}

}  // namespace engine::rx
