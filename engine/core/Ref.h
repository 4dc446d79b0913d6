// A weak handle to an engine object that reads as null once the object is destroyed.
#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// Thrown in debug builds when a null or destroyed Ref is dereferenced.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
// "Ref<engine::Image> used after destroy (instance 42)", or "... used while null".
[[noreturn]] void ThrowMissingReference(const std::type_info& type, const ObjectToken* token);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), token_(object ? object->Token() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return token_ && token_->object ? ptr_ : nullptr; }
    // A null or destroyed Ref fails loudly here in debug builds; test with bool or Get first.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // A hint for loops over many Refs: starts loading the liveness token ahead of Get.
    void Prefetch() const {
        if (token_) __builtin_prefetch(token_.get());
    }
    // The pointer as held, whether or not the object lives: for prefetch hints, never to use.
    T* Peek() const { return ptr_; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* Checked() const {
        T* p = Get();
#ifndef NDEBUG
        if (!p) detail::ThrowMissingReference(typeid(T), token_.get());
#endif
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<ObjectToken> token_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
