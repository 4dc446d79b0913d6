// Handles that end a subscription or release a resource: single, composite and serial.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class Node;
class Component;
}  // namespace engine

namespace engine::rx {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

class CompositeDisposable;

// A shared handle to something disposable; copies dispose the same thing. Disposing twice
// does nothing the second time. A weak handle does not keep its target alive.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> target) : strong_(std::move(target)) {}

    static Disposable Create(std::function<void()> onDispose);
    static Disposable Weak(const std::shared_ptr<IDisposable>& target);
    // Already disposed; disposing it does nothing.
    static Disposable Empty();

    void Dispose() const;
    bool IsDisposed() const;
    bool IsSet() const { return strong_ || !weak_.expired(); }

    // Disposed with the composite, or when the node (the component's node) is destroyed.
    const Disposable& AddTo(CompositeDisposable& composite) const;
    const Disposable& AddTo(Node* node) const;
    const Disposable& AddTo(Component* component) const;

private:
    std::shared_ptr<IDisposable> strong_;
    std::weak_ptr<IDisposable> weak_;
};

// A group of disposables disposed together; one added after disposal is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    // Does not dispose: owners decide when their subscriptions end.
    ~CompositeDisposable() = default;

    void Add(Disposable d);
    void Dispose();
    // Disposes the members and stays usable.
    void Clear();
    bool IsDisposed() const;
    std::size_t Count() const;
    // A handle that disposes this group.
    Disposable AsDisposable() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Holds one disposable at a time; setting a new one disposes the previous.
class SerialDisposable : public IDisposable {
public:
    void Set(Disposable d);
    void Dispose() override;
    bool IsDisposed() const override;

private:
    mutable std::mutex mutex_;
    Disposable current_;
    bool disposed_ = false;
};

namespace detail {

// The one upstream subscription of a sink; disposing before it is set disposes it on arrival.
class UpstreamSlot {
public:
    UpstreamSlot() = default;
    UpstreamSlot(const UpstreamSlot&) = delete;
    UpstreamSlot& operator=(const UpstreamSlot&) = delete;
    // A sink nobody can reach any more releases what its source handed it.
    ~UpstreamSlot() { Dispose(); }
    void Set(Disposable d);
    void Dispose();

private:
    std::mutex mutex_;
    Disposable d_;
    bool disposed_ = false;
};

}  // namespace detail
}  // namespace engine::rx
