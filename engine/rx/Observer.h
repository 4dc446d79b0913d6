// The receiving end of a stream: next values, then at most one error or completion.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/rx/Disposable.h"

namespace engine::rx {

template <class T>
class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<Observer<T>>;

namespace detail {

// Reports an error no subscriber handles; streams never swallow one.
void ReportUnhandled(std::exception_ptr error, std::string_view where);

// Base of an operator's per-subscription observer: forwards to the downstream observer
// until a terminal event or disposal, then ignores everything and drops its upstream.
template <class In, class Out>
class Sink : public Observer<In>, public IDisposable {
public:
    explicit Sink(ObserverPtr<Out> down) : down_(std::move(down)) {}

    void SetUpstream(Disposable d) { upstream_.Set(std::move(d)); }
    void Dispose() override {
        done_.store(true, std::memory_order_release);
        upstream_.Dispose();
    }
    bool IsDisposed() const override { return done_.load(std::memory_order_acquire); }

    void OnError(std::exception_ptr e) override { ForwardError(std::move(e)); }
    void OnCompleted() override { ForwardCompleted(); }

protected:
    bool Done() const { return done_.load(std::memory_order_acquire); }
    // Ends this sink without telling downstream; true for the caller that ended it.
    bool MarkDone() { return !done_.exchange(true, std::memory_order_acq_rel); }
    void ForwardNext(const Out& v) {
        if (!Done()) down_->OnNext(v);
    }
    void ForwardError(std::exception_ptr e) {
        if (done_.exchange(true, std::memory_order_acq_rel)) return;
        down_->OnError(std::move(e));
        upstream_.Dispose();
    }
    void ForwardCompleted() {
        if (done_.exchange(true, std::memory_order_acq_rel)) return;
        down_->OnCompleted();
        upstream_.Dispose();
    }
    // An operator's own function threw: the error ends the stream.
    void FailWithCurrent() { ForwardError(std::current_exception()); }

    ObserverPtr<Out> down_;
    UpstreamSlot upstream_;

private:
    std::atomic<bool> done_{false};
};

// Subscribes a new sink to a source and hands back a weak handle to it: the source owns its
// observers, so a handle never keeps a finished chain alive.
template <class SinkT, class Source, class... Args>
Disposable SubscribeSink(const Source& source, Args&&... args) {
    auto sink = std::make_shared<SinkT>(std::forward<Args>(args)...);
    sink->SetUpstream(source.SubscribeRaw(sink));
    return Disposable::Weak(sink);
}

// Observer of one of several sources of an operator: tags each notification with its index
// and hands it to the operator's shared state.
template <class U, class Parent>
class ChildObserver final : public Observer<U>, public IDisposable {
public:
    ChildObserver(std::shared_ptr<Parent> parent, std::size_t index)
        : parent_(std::move(parent)), index_(index) {}

    void SetUpstream(Disposable d) { upstream_.Set(std::move(d)); }
    void OnNext(const U& v) override {
        if (!done_.load(std::memory_order_acquire)) parent_->ChildNext(index_, v);
    }
    void OnError(std::exception_ptr e) override {
        if (done_.exchange(true, std::memory_order_acq_rel)) return;
        parent_->ChildError(index_, std::move(e));
        upstream_.Dispose();
    }
    void OnCompleted() override {
        if (done_.exchange(true, std::memory_order_acq_rel)) return;
        parent_->ChildCompleted(index_);
        upstream_.Dispose();
    }
    void Dispose() override {
        done_.store(true, std::memory_order_release);
        upstream_.Dispose();
    }
    bool IsDisposed() const override { return done_.load(std::memory_order_acquire); }

private:
    std::shared_ptr<Parent> parent_;
    std::size_t index_;
    std::atomic<bool> done_{false};
    UpstreamSlot upstream_;
};

}  // namespace detail
}  // namespace engine::rx
