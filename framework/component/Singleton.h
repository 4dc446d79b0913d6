// Base of the components that exist once (the managers): found, or created, on first read.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"
#include "framework/component/ComponentBase.h"

namespace Vornex {

// T is the deriving component class itself. Subclasses that override Awake, OnDestroy or
// OnApplicationQuit call the base's, unless their own creation step replaces the duplicate
// check on purpose.
template <class T>
class Singleton : public ComponentBase {
public:
    // The single instance; a missing one is created on a node that survives scene loads.
    static T* Instance();
    // The instance if there is a live one, without looking or creating.
    static T* ExistingInstance() { return Slot().Get(); }

protected:
    // A second live T arriving (say, with a new scene) removes itself, node left in place.
    void Awake() override {
        if (LiveInstances().size() >= 2) engine::DestroyImmediate(this);
    }
    void OnDestroy() override { ClearSlotIfMine(); }
    void OnApplicationQuit() override { ClearSlotIfMine(); }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        return slot;
    }
    // Components of T that are enabled on active nodes, in the engine's order.
    static std::vector<T*> LiveInstances();
    void ClearSlotIfMine() {
        if (Slot().Get() == static_cast<Component*>(this)) Slot().Reset();
    }
};

template <class T>
std::vector<T*> Singleton<T>::LiveInstances() {
    std::vector<T*> live;
    for (T* t : engine::FindObjectsOfType<T>(true))
        if (!t->IsDestroyed() && t->Enabled() && t->GetNode() && t->GetNode()->ActiveInHierarchy())
            live.push_back(t);
    return live;
}

template <class T>
T* Singleton<T>::Instance() {
    if (T* live = Slot().Get()) return live;
    std::vector<T*> found = LiveInstances();
    if (found.empty()) {
        engine::Node* node = engine::Node::Create(std::string(T::kTypeName));
        T* created = node->AddComponent<T>();
        engine::DontDestroyOnLoad(node);
        Slot() = engine::Ref<T>(created);
        return created;
    }
    T* first = found.front();
    Slot() = engine::Ref<T>(first);
    for (std::size_t i = 1; i < found.size(); ++i) {
        T* other = found[i];
        if (other->IsDestroyed()) continue;
        engine::Node* node = other->GetNode();
        // Removing the node would take the kept instance with it: remove the component only.
        if (first->GetNode()->IsChildOf(node))
            engine::DestroyImmediate(other);
        else
            engine::DestroyImmediate(node);
    }
    return first;
}

}  // namespace Vornex
