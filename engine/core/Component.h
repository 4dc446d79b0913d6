// Base of everything attached to a node: lifecycle callbacks and cooperative tasks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectHeap.h"

namespace engine {

class Node;
class CloneMap;
class Runtime;
// Tasks are only named here; code that starts or awaits them includes Task.h.
class Task;
class TaskHandle;
struct TaskState;

class Component : public Object {
public:
    Component() = default;
    // Copies only what a template carries; runtime state starts fresh.
    Component(const Component& other) : Object(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // From the object heap, beside the components made just before: a frame that walks many
    // figures reads each one's components on the same few pages.
    static void* operator new(std::size_t bytes) { return ObjectHeap::Allocate(bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) {
        return ObjectHeap::Allocate(bytes, static_cast<std::size_t>(alignment));
    }
    static void operator delete(void* p, std::size_t bytes) noexcept { ObjectHeap::Free(p, bytes); }
    static void operator delete(void* p, std::size_t bytes, std::align_val_t alignment) noexcept {
        ObjectHeap::Free(p, bytes, static_cast<std::size_t>(alignment));
    }

    Node* GetNode() const { return node_; }
    // Class name as registered with ENGINE_COMPONENT.
    virtual std::string_view TypeName() const = 0;
    // A copy for Instantiate; null for components that cannot be copied.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After Instantiate: point references into the template at their copies.
    virtual void RemapReferences(const CloneMap&) {}

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its node active in the hierarchy: the component receives per-frame calls.
    bool IsActiveAndEnabled() const { return live_; }
    bool HasStarted() const { return started_; }

    // Cooperative tasks owned by this component. The first step runs before this returns.
    TaskHandle StartCoroutine(Task task);
    void StopCoroutine(const TaskHandle& handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    // Lifecycle, in the order the runtime calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base per-frame calls do nothing; they tell the runtime so, and are not called again.
    virtual void Update() { idleCalls_ |= kIdleUpdate; }
    virtual void LateUpdate() { idleCalls_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class Node;
    friend class Runtime;
    friend class TaskScheduler;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;  // OnEnable called and OnDisable not yet
    bool started_ = false;
    bool destroying_ = false;
    static constexpr std::uint8_t kIdleUpdate = 1;
    static constexpr std::uint8_t kIdleLateUpdate = 2;
    std::uint8_t idleCalls_ = 0;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
    // Started and not finished, in starting order; finished ones leave null holes.
    std::vector<std::shared_ptr<TaskState>> tasks_;
    std::size_t taskHoles_ = 0;
};

template <class T>
std::unique_ptr<Component> CloneComponent(const T& source) {
    if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(source);
    } else {
        return nullptr;
    }
}

}  // namespace engine

// Declares a component class: its registered name and how Instantiate copies it.
#define ENGINE_COMPONENT(T)                                            \
public:                                                                \
    [[maybe_unused]] static constexpr std::string_view kTypeName = #T; \
    std::string_view TypeName() const override {                       \
        return #T;                                                     \
    }                                                                  \
    std::unique_ptr<::engine::Component> Clone() const override {      \
        return ::engine::CloneComponent<T>(*this);                     \
    }                                                                  \
                                                                       \
private:
