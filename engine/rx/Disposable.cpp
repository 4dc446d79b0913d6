/*
 * Ends subscriptions and runs release actions through shared handles, and through holders for a
 * group, a replaceable handle or a single upstream. A Disposable forwards to its target by a
 * strong or a weak pointer. When disposed, the holders mark themselves and move their contents out
 * under the mutex, then dispose those after unlocking, because a release action may call back into
 * the same holder. A handle that reaches a holder already disposed is disposed at once.
 */
#include "engine/rx/Disposable.h"

#include "engine/core/Node.h"
#include "engine/rx/ObservableDestroyTrigger.h"

namespace engine::rx {
namespace {

// Runs its action at most once, even when threads race: only the caller that flips disposed_ takes
// the function. IsDisposed can already be true while the action is still running.
class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> f) : f_(std::move(f)) {}
    void Dispose() override {
        std::function<void()> f;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) return;
            disposed_ = true;
            f.swap(f_);  // released once run: it may hold the chain it ends
        }
        if (f) f();
    }
    bool IsDisposed() const override {
        std::lock_guard lock(mutex_);
        return disposed_;
    }

private:
    mutable std::mutex mutex_;
    bool disposed_ = false;
    std::function<void()> f_;
};

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
    bool IsDisposed() const override { return true; }
};

}  // namespace

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(onDispose)));
}

// Only weak_ is filled, so once the target's last owner lets go, Dispose does nothing and
// IsDisposed returns true.
Disposable Disposable::Weak(const std::shared_ptr<IDisposable>& target) {
    Disposable d;
    d.weak_ = target;
    return d;
}

Disposable Disposable::Empty() {
    static const auto empty = std::make_shared<EmptyDisposable>();
    return Disposable(empty);
}

void Disposable::Dispose() const {
    if (strong_) {
        strong_->Dispose();
    } else if (auto t = weak_.lock()) {
        t->Dispose();
    }
}

// A default-constructed handle has neither pointer and so counts as disposed.
bool Disposable::IsDisposed() const {
    if (strong_) return strong_->IsDisposed();
    auto t = weak_.lock();
    return !t || t->IsDisposed();
}

const Disposable& Disposable::AddTo(CompositeDisposable& composite) const {
    composite.Add(*this);
    return *this;
}

const Disposable& Disposable::AddTo(Node* node) const {
    // With no living node there is no destroy event to wait for, so the handle is disposed now.
    if (!node || node->IsDestroyed()) {
        Dispose();
        return *this;
    }
    // The lambda needs its own copy because it outlives this handle; a strong copy also keeps the
    // target alive.
    Disposable self = *this;
    OnDestroyAsObservable(node).Subscribe([self] { self.Dispose(); });
    return *this;
}

const Disposable& Disposable::AddTo(Component* component) const {
    return AddTo(component && !component->IsDestroyed() ? component->GetNode() : nullptr);
}

// ---- composite ----

struct CompositeDisposable::State final : IDisposable {
    mutable std::mutex mutex;
    bool disposed = false;
    std::vector<Disposable> items;

    void Dispose() override {
        std::vector<Disposable> take;
        {
            std::lock_guard lock(mutex);
            if (disposed) return;
            disposed = true;
            take.swap(items);
        }
        for (auto& d : take) d.Dispose();
    }
    bool IsDisposed() const override {
        std::lock_guard lock(mutex);
        return disposed;
    }
};

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<State>()) {}

// The sweep runs only when the size is a multiple of 32. If 10 of 32 members have ended, 22 remain
// and the next sweep comes at 32 again; if none have, it comes at 64.
void CompositeDisposable::Add(Disposable d) {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->disposed) {
            // Drop members that have ended so a long-lived group does not grow without bound.
            if (state_->items.size() >= 32 && state_->items.size() % 32 == 0)
                std::erase_if(state_->items, [](const Disposable& x) { return x.IsDisposed(); });
            state_->items.push_back(std::move(d));
            return;
        }
    }
    d.Dispose();
}

void CompositeDisposable::Dispose() {
    state_->Dispose();
}

// Leaves the disposed flag alone, which is why later additions are still accepted.
void CompositeDisposable::Clear() {
    std::vector<Disposable> take;
    {
        std::lock_guard lock(state_->mutex);
        take.swap(state_->items);
    }
    for (auto& d : take) d.Dispose();
}

bool CompositeDisposable::IsDisposed() const {
    return state_->IsDisposed();
}

// Includes members that have ended but were not swept yet.
std::size_t CompositeDisposable::Count() const {
    std::lock_guard lock(state_->mutex);
    return state_->items.size();
}

// Shares ownership of the state, so the handle works even after the CompositeDisposable itself is
// gone.
Disposable CompositeDisposable::AsDisposable() const {
    return Disposable(state_);
}

// ---- serial ----

void SerialDisposable::Set(Disposable d) {
    Disposable old;
    {
        std::lock_guard lock(mutex_);
        if (!disposed_) {
            old = std::exchange(current_, std::move(d));
            d = {};
        }
    }
    // At most one of these two holds anything: old if the swap took place, d if the holder was
    // already disposed.
    old.Dispose();
    d.Dispose();  // set after disposal
}

void SerialDisposable::Dispose() {
    Disposable old;
    {
        std::lock_guard lock(mutex_);
        disposed_ = true;
        old = std::exchange(current_, {});
    }
    old.Dispose();
}

bool SerialDisposable::IsDisposed() const {
    std::lock_guard lock(mutex_);
    return disposed_;
}

namespace detail {

// Unlike SerialDisposable::Set, this does not dispose a handle it replaces, so set the slot once.
void UpstreamSlot::Set(Disposable d) {
    {
        std::lock_guard lock(mutex_);
        if (!disposed_) {
            d_ = std::move(d);
            return;
        }
    }
    d.Dispose();
}

void UpstreamSlot::Dispose() {
    Disposable d;
    {
        std::lock_guard lock(mutex_);
        if (disposed_) return;
        disposed_ = true;
        d = std::exchange(d_, {});
    }
    d.Dispose();
}

}  // namespace detail
}  // namespace engine::rx
