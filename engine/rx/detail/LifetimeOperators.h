// Operators tied to node lifetimes and resubscription: repeat, repeat- and take-until-destroyed.
#pragma once

#include "engine/core/Node.h"
#include "engine/rx/MainThreadQueue.h"
#include "engine/rx/detail/ObservableCore.h"

namespace engine::rx {

Observable<Unit> OnDestroyAsObservable(Node* node);

namespace detail {

std::shared_ptr<MainThreadQueue> RequireQueue(const char* what);

template <class T>
class RepeatSink final : public Sink<T, T>, public std::enable_shared_from_this<RepeatSink<T>> {
public:
    RepeatSink(ObserverPtr<T> d, Observable<T> source, Ref<Node> node, bool bound)
        : Sink<T, T>(std::move(d)),
          source_(std::move(source)),
          node_(node),
          bound_(bound),
          queue_(RequireQueue("Repeat")) {}

    void SubscribeNext() {
        std::lock_guard lock(gate_);
        if (this->Done()) return;
        if (bound_ && !node_) {
            this->ForwardCompleted();
            return;
        }
        auto child = std::make_shared<ChildObserver<T, RepeatSink>>(this->shared_from_this(), 0);
        current_.Set(Disposable::Weak(child));
        subscribing_ = true;
        completedDuring_ = false;
        child->SetUpstream(source_.SubscribeRaw(child));
        subscribing_ = false;
        if (completedDuring_) Later();
    }
    void OnNext(const T&) override {}
    void ChildNext(std::size_t, const T& v) { this->ForwardNext(v); }
    void ChildError(std::size_t, std::exception_ptr e) { this->ForwardError(std::move(e)); }
    void ChildCompleted(std::size_t) {
        std::lock_guard lock(gate_);
        if (subscribing_) {
            completedDuring_ = true;  // at once again would never yield: wait for a frame
        } else if (queue_ && !queue_->IsMainThread()) {
            Later();  // the node is only looked at on the main thread
        } else {
            SubscribeNext();
        }
    }
    void Dispose() override {
        Sink<T, T>::Dispose();
        current_.Dispose();
    }

private:
    void Later() {
        if (!queue_) {
            this->ForwardError(
                std::make_exception_ptr(std::logic_error("Repeat: no engine runtime")));
            return;
        }
        auto self = this->shared_from_this();
        queue_->AddFrameCallback([self] {
            self->SubscribeNext();
            return false;
        });
    }

    Observable<T> source_;
    Ref<Node> node_;
    bool bound_;
    std::shared_ptr<MainThreadQueue> queue_;
    std::recursive_mutex gate_;
    SerialDisposable current_;
    bool subscribing_ = false;
    bool completedDuring_ = false;
};

template <class T>
Observable<T> MakeRepeat(const Observable<T>& source, Node* node, bool bound) {
    Ref<Node> ref(node);
    return Observable<T>::FromSubscribe([source, ref, bound](const ObserverPtr<T>& down) {
        auto sink = std::make_shared<RepeatSink<T>>(down, source, ref, bound);
        sink->SubscribeNext();
        return Disposable::Weak(sink);
    });
}

inline Node* NodeOf(Component* c) {
    return c ? c->GetNode() : nullptr;
}

}  // namespace detail

template <class T>
Observable<T> Observable<T>::Repeat() const {
    return detail::MakeRepeat(*this, nullptr, false);
}

// Resubscribes after each completion while the node lives; when the node is destroyed the
// subscription in flight is disposed too (a task behind it stops) and the stream completes.
template <class T>
Observable<T> Observable<T>::RepeatUntilDestroyed(Node* node) const {
    return detail::MakeRepeat(*this, node, true).TakeUntil(OnDestroyAsObservable(node));
}
template <class T>
Observable<T> Observable<T>::RepeatUntilDestroyed(Component* component) const {
    return RepeatUntilDestroyed(detail::NodeOf(component));
}

// Completes when the node is destroyed, disposing the source. Built on the main thread.
template <class T>
Observable<T> Observable<T>::TakeUntilDestroyed(Node* node) const {
    return TakeUntil(OnDestroyAsObservable(node));
}
template <class T>
Observable<T> Observable<T>::TakeUntilDestroyed(Component* component) const {
    return TakeUntilDestroyed(detail::NodeOf(component));
}

}  // namespace engine::rx
