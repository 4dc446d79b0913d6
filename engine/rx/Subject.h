// Hot sources that are observers too: plain, behaviour, replay and async subjects.
//
// A subject is a handle to shared state that cannot be copied (so a copied component
// never shares its streams by accident); streams made from it keep the state alive.
// It may be fed and subscribed from any thread.
#pragma once

#include <deque>
#include <limits>
#include <mutex>

#include "engine/rx/ObservableType.h"
#include "engine/rx/detail/SubjectCore.h"

namespace engine::rx {
namespace detail {

// What the four subject kinds share: feeding, and being an Observable.
template <class T>
class SubjectBase : public Observable<T> {
public:
    SubjectBase(const SubjectBase&) = delete;
    SubjectBase& operator=(const SubjectBase&) = delete;

    void OnNext(const T& value) const { core_->OnNext(value); }
    void OnError(std::exception_ptr error) const { core_->OnError(std::move(error)); }
    void OnCompleted() const { core_->OnCompleted(); }
    bool HasObservers() const { return core_->HasObservers(); }
    bool IsTerminated() const { return core_->IsTerminated(); }
    Observable<T> AsObservable() const { return *this; }
    // Feeds the subject from a source: `source.SubscribeRaw(subject.AsObserver())`.
    ObserverPtr<T> AsObserver() const { return core_; }

protected:
    explicit SubjectBase(std::shared_ptr<SubjectCore<T>> core)
        : Observable<T>(core), core_(std::move(core)) {}
    std::shared_ptr<SubjectCore<T>> core_;
};

}  // namespace detail

// Passes each value to the subscribers of the moment.
template <class T>
class Subject : public detail::SubjectBase<T> {
public:
    Subject()
        : detail::SubjectBase<T>(
              std::make_shared<detail::SubjectCore<T>>(detail::SubjectKind::Plain)) {}
};

// Holds a current value and gives it to each new subscriber first.
template <class T>
class BehaviorSubject : public detail::SubjectBase<T> {
public:
    explicit BehaviorSubject(T initial)
        : detail::SubjectBase<T>(
              std::make_shared<detail::SubjectCore<T>>(detail::SubjectKind::Behavior)) {
        this->core_->OnNext(initial);
    }
    T Value() const { return *this->core_->Value(); }
};

// Gives each new subscriber the last `bufferSize` values (all by default), then live ones.
template <class T>
class ReplaySubject : public detail::SubjectBase<T> {
public:
    explicit ReplaySubject(std::size_t bufferSize = std::numeric_limits<std::size_t>::max())
        : detail::SubjectBase<T>(
              std::make_shared<detail::SubjectCore<T>>(detail::SubjectKind::Replay, bufferSize)) {}
};

// Gives only the last value, at completion, to every subscriber, early or late.
template <class T>
class AsyncSubject : public detail::SubjectBase<T> {
public:
    AsyncSubject()
        : detail::SubjectBase<T>(
              std::make_shared<detail::SubjectCore<T>>(detail::SubjectKind::Async)) {}
};

}  // namespace engine::rx
