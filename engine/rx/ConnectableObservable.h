// A shared stream: one subscription to its source, fed to every subscriber through a subject.
//
// Connect subscribes the source once; RefCount connects at the first subscriber and
// disconnects when the last one leaves. Once the subject has ended (completion or error)
// the outcome is fixed: later subscribers get it replayed (the last value for PublishLast)
// and the source is never subscribed again, so a late subscriber does not repeat the work.
#pragma once

#include <mutex>

#include "engine/rx/detail/ObservableCore.h"
#include "engine/rx/detail/SubjectCore.h"

namespace engine::rx {
namespace detail {

template <class T>
struct ConnectState {
    Observable<T> source;
    std::shared_ptr<SubjectCore<T>> subject;
    std::recursive_mutex mutex;
    bool connected = false;
    std::uint64_t generation = 0;
    Disposable connection;
};

template <class T>
struct RefCountState {
    std::shared_ptr<ConnectState<T>> connectable;
    std::recursive_mutex mutex;
    int count = 0;
    Disposable connection;
};

template <class T>
Disposable Connect(const std::shared_ptr<ConnectState<T>>& state) {
    std::uint64_t generation;
    {
        std::lock_guard lock(state->mutex);
        if (state->connected || state->subject->IsTerminated()) return Disposable::Empty();
        state->connected = true;
        generation = ++state->generation;
    }
    Disposable upstream = state->source.SubscribeRaw(state->subject);
    {
        std::lock_guard lock(state->mutex);
        if (state->generation == generation) state->connection = upstream;
    }
    std::weak_ptr<ConnectState<T>> weak = state;
    return Disposable::Create([weak, generation, upstream] {
        upstream.Dispose();
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex);
            if (s->generation == generation) {
                s->connected = false;
                s->connection = {};
            }
        }
    });
}

}  // namespace detail

template <class T>
class ConnectableObservable : public Observable<T> {
public:
    Disposable Connect() const { return detail::Connect(state_); }

    // Connected while at least one subscriber is there.
    Observable<T> RefCount() const {
        auto rc = std::make_shared<detail::RefCountState<T>>();
        rc->connectable = state_;
        return Observable<T>::FromSubscribe([rc](const ObserverPtr<T>& down) {
            Disposable inner = rc->connectable->subject->Subscribe(down);
            bool connect = false;
            {
                std::lock_guard lock(rc->mutex);
                connect = ++rc->count == 1;
            }
            // Connect outside the lock: connecting runs the source, whose notifications may
            // come back here to dispose, and holding the lock there inverts lock order.
            if (connect) {
                Disposable connection = detail::Connect(rc->connectable);
                Disposable drop;
                {
                    std::lock_guard lock(rc->mutex);
                    if (rc->count > 0 && !rc->connection.IsSet())
                        rc->connection = std::move(connection);
                    else
                        drop = std::move(connection);
                }
                drop.Dispose();
            }
            return Disposable::Create([rc, inner] {
                inner.Dispose();
                Disposable drop;
                {
                    std::lock_guard lock(rc->mutex);
                    if (--rc->count == 0) drop = std::exchange(rc->connection, {});
                }
                drop.Dispose();
            });
        });
    }

private:
    template <class U>
    friend class Observable;
    ConnectableObservable(Observable<T> source, detail::SubjectKind kind)
        : ConnectableObservable(MakeState(std::move(source), kind)) {}
    explicit ConnectableObservable(std::shared_ptr<detail::ConnectState<T>> state)
        : Observable<T>(state->subject), state_(std::move(state)) {}
    static std::shared_ptr<detail::ConnectState<T>> MakeState(Observable<T> source,
                                                              detail::SubjectKind kind) {
        auto s = std::make_shared<detail::ConnectState<T>>();
        s->source = std::move(source);
        s->subject = std::make_shared<detail::SubjectCore<T>>(kind);
        return s;
    }
    std::shared_ptr<detail::ConnectState<T>> state_;
};

template <class T>
ConnectableObservable<T> Observable<T>::Publish() const {
    return ConnectableObservable<T>(*this, detail::SubjectKind::Plain);
}

template <class T>
ConnectableObservable<T> Observable<T>::PublishLast() const {
    return ConnectableObservable<T>(*this, detail::SubjectKind::Async);
}

template <class T>
Observable<T> Observable<T>::Share() const {
    return Publish().RefCount();
}

}  // namespace engine::rx
