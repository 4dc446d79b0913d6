// Operators over several sources: select-many, merge, race of first events, when-all, take-until.
#pragma once

#include <mutex>
#include <unordered_map>

#include "engine/rx/detail/ObservableCore.h"

namespace engine::rx {
namespace detail {

// Subscribes to one inner stream per outer value and passes on all their values as they come.
// gate_ keeps notifications from different threads apart. It is recursive because a subscriber may
// dispose from inside a notification, which comes back to DisposeInners on the same thread.
// Completion waits for active_ to reach 0: with two inners running it is 3, the end of the outer
// source makes it 2, and the last inner to finish makes it 0.
template <class T, class U, class F>
class SelectManySink final : public Sink<T, U>,
                             public std::enable_shared_from_this<SelectManySink<T, U, F>> {
public:
    SelectManySink(ObserverPtr<U> d, const F& f) : Sink<T, U>(std::move(d)), f_(f) {}

    void OnNext(const T& v) override {
        if (this->Done()) return;
        Observable<U> inner;
        try {
            // User code, so it runs before gate_ is taken.
            inner = f_(v);
        } catch (...) {
            Fail(std::current_exception());
            return;
        }
        std::uint64_t id;
        {
            std::lock_guard lock(gate_);
            // Looked at again under the lock, since the stream may have ended while f_ was
            // running.
            if (this->Done()) return;
            id = nextId_++;
            // Counted before the inner stream is subscribed; otherwise the outer source could
            // complete in between and bring active_ to 0 too early.
            ++active_;
        }
        auto child =
            std::make_shared<ChildObserver<U, SelectManySink>>(this->shared_from_this(), id);
        {
            std::lock_guard lock(gate_);
            // Registered before subscribing, because an inner stream may complete during its own
            // subscription. ChildCompleted then finds the entry to erase, and no stale one is left
            // behind.
            inners_.emplace(id, Disposable::Weak(child));
        }
        // A Dispose or failure may have emptied inners_ just before the insert above and so missed
        // this child, which then has to be disposed here.
        if (this->Done()) {
            child->Dispose();
            return;
        }
        child->SetUpstream(inner.SubscribeRaw(child));
    }
    void OnError(std::exception_ptr e) override { Fail(std::move(e)); }
    void OnCompleted() override {
        std::lock_guard lock(gate_);
        if (--active_ == 0) this->ForwardCompleted();
    }
    void Dispose() override {
        Sink<T, U>::Dispose();
        DisposeInners();
    }

    void ChildNext(std::size_t, const U& v) {
        std::lock_guard lock(gate_);
        this->ForwardNext(v);
    }
    void ChildError(std::size_t, std::exception_ptr e) { Fail(std::move(e)); }
    void ChildCompleted(std::size_t id) {
        std::lock_guard lock(gate_);
        inners_.erase(id);
        if (--active_ == 0) this->ForwardCompleted();
    }

private:
    // Shared by a throwing f_, an outer error and an inner error. The error goes down under gate_;
    // the inner streams are disposed after it is released.
    void Fail(std::exception_ptr e) {
        {
            std::lock_guard lock(gate_);
            this->ForwardError(std::move(e));
        }
        DisposeInners();
    }
    void DisposeInners() {
        std::unordered_map<std::uint64_t, Disposable> inners;
        {
            std::lock_guard lock(gate_);
            // Swapping the map out lets the loop run without the lock, and lets a child that
            // completes meanwhile erase from inners_ without disturbing the iteration.
            inners.swap(inners_);
        }
        for (auto& [id, d] : inners) d.Dispose();
    }

    F f_;
    std::recursive_mutex gate_;
    int active_ = 1;  // the outer source counts as one
    std::uint64_t nextId_ = 0;
    std::unordered_map<std::uint64_t, Disposable> inners_;
};

// Ends the source's stream at the first value of another one. Both sides may notify from different
// threads, so values and ends go down under gate_, and an end cannot cut into a value being
// delivered. Start needs the sink to be owned by a shared_ptr already, because it calls
// shared_from_this.
template <class T, class U>
class TakeUntilSink final : public Sink<T, T>,
                            public std::enable_shared_from_this<TakeUntilSink<T, U>> {
public:
    using Sink<T, T>::Sink;

    void Start(const Observable<T>& source, const Observable<U>& other) {
        auto child = std::make_shared<ChildObserver<U, TakeUntilSink>>(this->shared_from_this(), 0);
        other_.Set(Disposable::Weak(child));
        // The other stream comes first: if it fires during this call, the source is never
        // subscribed and none of its side effects happen.
        child->SetUpstream(other.SubscribeRaw(child));
        if (this->Done()) return;  // the other stream fired at once
        this->SetUpstream(source.SubscribeRaw(this->shared_from_this()));
    }
    void OnNext(const T& v) override {
        std::lock_guard lock(gate_);
        this->ForwardNext(v);
    }
    void OnError(std::exception_ptr e) override {
        {
            std::lock_guard lock(gate_);
            this->ForwardError(std::move(e));
        }
        other_.Dispose();
    }
    void OnCompleted() override {
        {
            std::lock_guard lock(gate_);
            this->ForwardCompleted();
        }
        other_.Dispose();
    }
    void Dispose() override {
        Sink<T, T>::Dispose();
        other_.Dispose();
    }
    void ChildNext(std::size_t, const U&) { OnCompleted(); }
    void ChildError(std::size_t, std::exception_ptr e) { OnError(std::move(e)); }
    // The other stream ending without a value is no signal, so the source carries on.
    void ChildCompleted(std::size_t) {}

private:
    std::recursive_mutex gate_;
    UpstreamSlot other_;
};

// Shared state of an operator that subscribes a fixed list of sources.
template <class Self, class T>
class MultiSourceState : public IDisposable {
public:
    // Creates all children before subscribing any, because a source may notify during its own
    // subscription and DisposeChildren must then find the later children as well. If source 0 of a
    // WhenAll fails at once, disposed_ is set and the remaining sources are not subscribed. The
    // local vector owns the children until the loop is over; children_ holds weak handles only.
    void StartAll(const std::shared_ptr<Self>& self, const std::vector<Observable<T>>& sources) {
        std::vector<std::shared_ptr<ChildObserver<T, Self>>> children;
        children.reserve(sources.size());
        {
            std::lock_guard lock(childrenMutex_);
            for (std::size_t i = 0; i < sources.size(); ++i) {
                children.push_back(std::make_shared<ChildObserver<T, Self>>(self, i));
                children_.push_back(Disposable::Weak(children.back()));
            }
        }
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (disposed_.load(std::memory_order_acquire)) {
                children[i]->Dispose();
                continue;
            }
            children[i]->SetUpstream(sources[i].SubscribeRaw(children[i]));
        }
    }
    void Dispose() override {
        disposed_.store(true, std::memory_order_release);
        // The largest size_t matches no index, so no child is spared.
        DisposeChildren(static_cast<std::size_t>(-1));
    }
    bool IsDisposed() const override { return disposed_.load(std::memory_order_acquire); }

protected:
    // Works on a copy of the list so that childrenMutex_ is not held while the children are
    // disposed, which may run other code.
    void DisposeChildren(std::size_t except) {
        std::vector<Disposable> children;
        {
            std::lock_guard lock(childrenMutex_);
            children = children_;
        }
        for (std::size_t i = 0; i < children.size(); ++i)
            if (i != except) children[i].Dispose();
    }
    std::atomic<bool> disposed_{false};

private:
    std::mutex childrenMutex_;
    std::vector<Disposable> children_;
};

// Keeps one slot per source, indexed by its place in the list, so the result order does not depend
// on which source finishes first. Here disposed_ also marks that the result or an error has been
// delivered. Sources giving 1, 2 and nothing at all, both of int, produce [2, 0].
template <class T>
class WhenAllState final : public MultiSourceState<WhenAllState<T>, T> {
public:
    WhenAllState(ObserverPtr<std::vector<T>> down, std::size_t n)
        : down_(std::move(down)), values_(n), remaining_(n) {}

    void ChildNext(std::size_t i, const T& v) {
        std::lock_guard lock(gate_);
        // Overwrites the earlier value, so the last one stands when the source completes.
        values_[i] = v;
    }
    void ChildError(std::size_t, std::exception_ptr e) {
        {
            std::lock_guard lock(gate_);
            // Only the first error gets past this; later errors, and errors after a result or a
            // Dispose, are dropped.
            if (this->disposed_.exchange(true)) return;
            down_->OnError(std::move(e));
        }
        this->DisposeChildren(static_cast<std::size_t>(-1));
    }
    void ChildCompleted(std::size_t) {
        std::lock_guard lock(gate_);
        // The order of the two tests matters: the exchange runs only once the count is 0. The
        // other way round, the first completion would mark the whole join as finished.
        if (--remaining_ != 0 || this->disposed_.exchange(true)) return;
        std::vector<T> out;
        out.reserve(values_.size());
        for (auto& v : values_) out.push_back(v ? std::move(*v) : T{});
        down_->OnNext(out);
        down_->OnCompleted();
    }

private:
    ObserverPtr<std::vector<T>> down_;
    std::recursive_mutex gate_;
    std::vector<std::optional<T>> values_;
    std::size_t remaining_;
};

// Needs no lock around down_: only the winner's notifications pass Win, and those of one
// subscription do not overlap.
template <class T>
class AmbState final : public MultiSourceState<AmbState<T>, T> {
public:
    explicit AmbState(ObserverPtr<T> down) : down_(std::move(down)) {}

    void ChildNext(std::size_t i, const T& v) {
        if (Win(i)) down_->OnNext(v);
    }
    void ChildError(std::size_t i, std::exception_ptr e) {
        if (Win(i)) down_->OnError(std::move(e));
    }
    void ChildCompleted(std::size_t i) {
        if (Win(i)) down_->OnCompleted();
    }

private:
    bool Win(std::size_t i) {
        if (this->disposed_.load(std::memory_order_acquire)) return false;
        long expected = -1;
        const long me = static_cast<long>(i);
        // On failure expected receives the current winner. If source 1 came first, winner_ is 1: a
        // later call from source 0 reads 1 and is refused, while source 1 reads its own index and
        // passes. The losers are disposed just once, on the successful exchange.
        if (winner_.compare_exchange_strong(expected, me)) {
            this->DisposeChildren(i);
            return true;
        }
        return expected == me && !this->disposed_.load(std::memory_order_acquire);
    }
    ObserverPtr<T> down_;
    std::atomic<long> winner_{-1};
};

}  // namespace detail

// The values of a list, synchronously, then completion.
template <class T>
Observable<T> FromVector(std::vector<T> values) {
    return Observable<T>::FromSubscribe([values = std::move(values)](const ObserverPtr<T>& o) {
        auto sink = std::make_shared<detail::RangeSink<T>>(o);
        // Done is tested before each value, so a subscriber that has had enough stops the loop
        // early.
        for (std::size_t i = 0; i < values.size() && !sink->Done(); ++i) sink->OnNext(values[i]);
        sink->ForwardCompleted();
        return Disposable::Weak(sink);
    });
}

template <class T>
template <class F>
Observable<detail::SelectManyResult<F, T>> Observable<T>::SelectMany(F f) const {
    using U = detail::SelectManyResult<F, T>;
    return Observable<U>::FromSubscribe([src = *this, f](const ObserverPtr<U>& down) {
        return detail::SubscribeSink<detail::SelectManySink<T, U, F>>(src, down, f);
    });
}

// Every value of every source as it comes; completes when all have completed.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    // The sources are themselves the outer values, and each maps to itself. They are subscribed in
    // list order, so synchronous ones come out one after the other: 1, 2 and then 3 for the lists
    // {1, 2} and {3}. The first error ends the merged stream.
    return FromVector(std::move(sources)).SelectMany([](const Observable<T>& o) { return o; });
}

template <class T>
Observable<T> Observable<T>::Merge(const Observable<T>& other) const {
    // Qualified with rx because the member of the same name would otherwise hide the free
    // function.
    return rx::Merge(std::vector<Observable<T>>{*this, other});
}

// Follows whichever source notifies first (a value, an error or the end); drops the others.
template <class T>
Observable<T> Amb(std::vector<Observable<T>> sources) {
    // With no sources there can be no winner, so the stream stays silent and does not complete.
    if (sources.empty()) return Never<T>();
    return Observable<T>::FromSubscribe([sources](const ObserverPtr<T>& down) {
        auto state = std::make_shared<detail::AmbState<T>>(down);
        state->StartAll(state, sources);
        return Disposable::Weak(state);
    });
}
template <class T>
Observable<T> Race(std::vector<Observable<T>> sources) {
    return Amb(std::move(sources));
}

template <class T>
Observable<T> Observable<T>::Amb(const Observable<T>& other) const {
    return rx::Amb(std::vector<Observable<T>>{*this, other});
}

// The last value of each source, in list order, once all have completed; one error fails it
// and disposes the rest. Of no sources it emits an empty list at once. A source that ends
// without a value contributes a default value.
template <class T>
Observable<std::vector<T>> WhenAll(std::vector<Observable<T>> sources) {
    using V = std::vector<T>;
    // Handled apart because the state delivers its result from ChildCompleted, which no child
    // would ever call for an empty list.
    if (sources.empty()) return Return(V{});
    return Observable<V>::FromSubscribe([sources](const ObserverPtr<V>& down) {
        auto state = std::make_shared<detail::WhenAllState<T>>(down, sources.size());
        state->StartAll(state, sources);
        return Disposable::Weak(state);
    });
}

// The join of unit streams: one unit once all have completed.
inline Observable<Unit> WhenAll(std::vector<Observable<Unit>> sources) {
    // The explicit template argument picks the template above; a plain call would choose this
    // overload again and recurse without end.
    return WhenAll<Unit>(std::move(sources)).AsUnitObservable();
}

template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(const Observable<U>& other) const {
    // Goes through Start instead of SubscribeSink, because two streams have to be subscribed in a
    // fixed order.
    return FromSubscribe([src = *this, other](const ObserverPtr<T>& down) {
        auto sink = std::make_shared<detail::TakeUntilSink<T, U>>(down);
        sink->Start(src, other);
        return Disposable::Weak(sink);
    });
}

}  // namespace engine::rx
