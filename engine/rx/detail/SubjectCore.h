// The shared state of every subject kind: the observer list, the terminal event, replays.
#pragma once

#include <deque>
#include <limits>
#include <mutex>

#include "engine/rx/detail/ObservableCore.h"

namespace engine::rx {
namespace detail {

// Takes in values and one terminal event and passes them to the current observers, with the kind
// deciding what is stored and what a late subscriber gets. The mutex guards all mutable state, but
// live delivery runs after it is released, over a snapshot of the observer list. A published list
// is not modified: subscribing and disposing build a new one and swap the pointer. The first error
// or completion empties the list and sets a flag, after which further events are dropped and new
// subscribers get the stored outcome at once.
enum class SubjectKind { Plain, Behavior, Replay, Async };

template <class T>
class SubjectCore final : public Observer<T>,
                          public ObservableSource<T>,
                          public std::enable_shared_from_this<SubjectCore<T>> {
public:
    using List = std::vector<std::pair<std::uint64_t, ObserverPtr<T>>>;

    explicit SubjectCore(SubjectKind kind,
                         std::size_t replayLimit = std::numeric_limits<std::size_t>::max())
        : kind_(kind), replayLimit_(replayLimit), observers_(std::make_shared<const List>()) {}

    // An observer removed during delivery can still get this value, since the snapshot keeps its
    // entry. One that subscribes during delivery is not in the snapshot.
    void OnNext(const T& v) override {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            if (terminated_) return;
            switch (kind_) {
                case SubjectKind::Plain:
                    break;
                case SubjectKind::Behavior:
                case SubjectKind::Async:
                    value_ = v;
                    break;
                case SubjectKind::Replay:
                    buffer_.push_back(v);
                    // Trims after the push, so the newest values stay: with a limit of 2, feeding
                    // 1, 2, 3 leaves 2, 3. A limit of 0 keeps nothing.
                    if (buffer_.size() > replayLimit_) buffer_.pop_front();
                    break;
            }
            // Async observers hear nothing until completion, which sends the last stored value.
            if (kind_ == SubjectKind::Async) return;
            snapshot = observers_;
        }
        for (auto& [key, o] : *snapshot) o->OnNext(v);
    }
    // Behaviour subjects: emits only when the value differs from the current one.
    bool OnNextIfChanged(const T& v) {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            if (terminated_) return false;
            // With no value stored yet, the first one counts as a change and is emitted.
            if (value_ && *value_ == v) return false;
            value_ = v;
            snapshot = observers_;
        }
        for (auto& [key, o] : *snapshot) o->OnNext(v);
        return true;
    }
    void OnError(std::exception_ptr e) override {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            if (terminated_) return;
            terminated_ = true;
            error_ = e;
            // Swapping in an empty list drops the subject's references to its observers; the
            // snapshot keeps them alive until they have been told.
            snapshot = std::exchange(observers_, std::make_shared<const List>());
        }
        for (auto& [key, o] : *snapshot) o->OnError(e);
    }
    void OnCompleted() override {
        std::shared_ptr<const List> snapshot;
        std::optional<T> last;
        {
            std::lock_guard lock(mutex_);
            if (terminated_) return;
            terminated_ = true;
            snapshot = std::exchange(observers_, std::make_shared<const List>());
            // Fed 1, then 2, then completed, an Async subject sends each observer 2 and then
            // completion. Fed nothing, it sends completion alone; after an error, no value goes
            // out.
            if (kind_ == SubjectKind::Async) last = value_;
        }
        for (auto& [key, o] : *snapshot) {
            if (last) o->OnNext(*last);
            o->OnCompleted();
        }
    }

    Disposable Subscribe(const ObserverPtr<T>& observer) const override {
        return const_cast<SubjectCore*>(this)->Add(observer);
    }

    bool HasObservers() const {
        std::lock_guard lock(mutex_);
        return !observers_->empty();
    }
    bool IsTerminated() const {
        std::lock_guard lock(mutex_);
        return terminated_;
    }
    std::optional<T> Value() const {
        std::lock_guard lock(mutex_);
        return value_;
    }

private:
    // Replays under the lock so a value fed meanwhile from another thread comes after.
    Disposable Add(const ObserverPtr<T>& observer) {
        std::lock_guard lock(mutex_);
        if (terminated_) {
            if (kind_ == SubjectKind::Replay)
                for (auto& v : buffer_) observer->OnNext(v);
            if (error_) {
                observer->OnError(error_);
            } else {
                if (kind_ == SubjectKind::Async && value_) observer->OnNext(*value_);
                observer->OnCompleted();
            }
            return Disposable::Empty();
        }
        // The key names the subscription, not the observer: one observer added twice gets two
        // entries, and disposing one leaves the other.
        const std::uint64_t key = nextKey_++;
        auto list = std::make_shared<List>(*observers_);
        list->emplace_back(key, observer);
        observers_ = std::move(list);
        if (kind_ == SubjectKind::Behavior && value_) observer->OnNext(*value_);
        if (kind_ == SubjectKind::Replay)
            for (auto& v : buffer_) observer->OnNext(v);
        // The disposable holds the subject weakly, so it doesn't keep it alive and does nothing
        // once it is gone. shared_from_this needs the subject to be owned by a shared_ptr.
        std::weak_ptr<SubjectCore> weak = this->shared_from_this();
        return Disposable::Create([weak, key] {
            if (auto self = weak.lock()) self->Remove(key);
        });
    }
    void Remove(std::uint64_t key) {
        // Declared before the lock, so it is destroyed after the mutex is released.
        std::shared_ptr<const List> old;  // observers it drops are freed outside the lock
        std::lock_guard lock(mutex_);
        old = observers_;
        auto list = std::make_shared<List>();
        list->reserve(observers_->size());
        for (auto& entry : *observers_)
            if (entry.first != key) list->push_back(entry);
        observers_ = std::move(list);
    }

    const SubjectKind kind_;
    const std::size_t replayLimit_;
    // Recursive because Add calls observers while holding it, and one may dispose or query the
    // subject from that call on the same thread.
    mutable std::recursive_mutex mutex_;
    std::shared_ptr<const List> observers_;
    std::uint64_t nextKey_ = 0;
    bool terminated_ = false;
    std::exception_ptr error_;
    std::optional<T> value_;
    std::deque<T> buffer_;
};

}  // namespace detail
}  // namespace engine::rx
