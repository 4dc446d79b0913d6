// A value that is also a stream: new subscribers get the current value, later ones only changes.
#pragma once

#include "engine/rx/Subject.h"

namespace engine::rx {

template <class T>
class ReactiveProperty : public Observable<T> {
public:
    explicit ReactiveProperty(T initial = T{})
        : ReactiveProperty(std::make_shared<detail::SubjectCore<T>>(detail::SubjectKind::Behavior),
                           initial) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    T Value() const { return *core_->Value(); }
    // Notifies the subscribers only when the value changes.
    void SetValue(const T& value) { core_->OnNextIfChanged(value); }
    ReactiveProperty& operator=(const T& value) {
        SetValue(value);
        return *this;
    }
    // Notifies even when the value is unchanged.
    void SetValueAndForceNotify(const T& value) { core_->OnNext(value); }
    bool HasObservers() const { return core_->HasObservers(); }
    // Completes every subscriber; later values are ignored.
    void Dispose() { core_->OnCompleted(); }

private:
    ReactiveProperty(std::shared_ptr<detail::SubjectCore<T>> core, const T& initial)
        : Observable<T>(core), core_(std::move(core)) {
        core_->OnNext(initial);
    }
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace engine::rx
