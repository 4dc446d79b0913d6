// A pool of reusable objects for the mesh effects, with optional get and release actions.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vornex::UI {

template <class T>
class UiEffectObjectPool {
public:
    using Action = std::function<void(T&)>;

    UiEffectObjectPool(Action onGet = {}, Action onRelease = {})
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(stack_.size()); }
    int CountActive() const { return countAll_ - CountInactive(); }

    // An idle object, or a new one; the caller holds it until Release.
    std::unique_ptr<T> Get() {
        std::unique_ptr<T> element;
        if (stack_.empty()) {
            element = std::make_unique<T>();
            ++countAll_;
        } else {
            element = std::move(stack_.back());
            stack_.pop_back();
        }
        if (onGet_) onGet_(*element);
        return element;
    }

    // Ownership comes back with the object, so one object cannot be released twice.
    void Release(std::unique_ptr<T> element) {
        if (!element) throw std::invalid_argument("UiEffectObjectPool: released a null object");
        if (onRelease_) onRelease_(*element);
        stack_.push_back(std::move(element));
    }

private:
    std::vector<std::unique_ptr<T>> stack_;
    Action onGet_;
    Action onRelease_;
    int countAll_ = 0;
};

}  // namespace Vornex::UI
