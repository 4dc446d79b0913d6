// A scene node: name, tag, layer, active flags, hierarchy, transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ChildList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Runtime;
class Scene;

class Node : public Object {
public:
    // A new active node under parent, or a root of the active scene of the current runtime.
    static Node* Create(std::string name = "Node", Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    Node* Parent() const { return parent_; }
    Node* Root();
    // Re-parents; with worldPositionStays the world placement is kept, else the local one.
    void SetParent(Node* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    Node* GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a slash-separated path of names ("Panel/Button"); null when absent.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node* ancestor) const;
    Scene* GetScene() const;
    Runtime& GetRuntime() const { return *runtime_; }
    // This node and every descendant, depth first in hierarchy order.
    std::vector<Node*> Descendants(bool includeSelf = true) const;

    // Transform.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion r);
    // Product of the scales up the hierarchy.
    Vector3 LossyScale() const;
    // Cached until this node's transform, an ancestor's or the parent changes.
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const {
        return LocalToWorldMatrix().MultiplyPoint(local);
    }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return WorldToLocalMatrix().MultiplyPoint(world);
    }
    Vector3 TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    // Differs from a value read before whenever this node's transform, an ancestor's or the
    // parent has changed since.
    std::uint64_t TransformVersion() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // By registered class name; null when none.
    Component* GetComponent(std::string_view typeName) const;
    std::vector<Component*> Components() const;

    // Global look-ups over the loaded scenes (active nodes only).
    static Node* FindByName(std::string_view name);
    static Node* FindWithTag(std::string_view tag);
    static std::vector<Node*> FindAllWithTag(std::string_view tag);

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;
    friend class ChildList;
    Node(Runtime& runtime, std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(std::vector<Node*>& changed);
    // Marks the world matrix of this node and its descendants stale. A stale node's
    // descendants are all stale already, so the walk stops there.
    void TouchTransform();
    std::unique_ptr<Node> Detach();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Runtime* runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    ChildList children_;
    std::size_t slot_ = 0;  // in the parent's (or scene's) child list
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    mutable Matrix4x4 localToWorld_;
    mutable bool worldStale_ = true;
    mutable std::uint64_t transformVersion_ = 0;
};

// Destroys at the end of the frame (or after the given scaled seconds).
void Destroy(Object* object, float delaySeconds = 0);
// Destroys now: callbacks run and Refs read null before this returns.
void DestroyImmediate(Object* object);
// A deep copy of the template's nodes and components, under parent or as a scene root.
Node* Instantiate(const Node* original, Node* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Node* parent = nullptr) {
    Node* copy = Instantiate(original->GetNode(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}
// Keeps the root of this node alive across single scene loads.
void DontDestroyOnLoad(Node* node);

// Original-to-copy map handed to RemapReferences after Instantiate.
class CloneMap {
public:
    void Add(const Object* original, Object* copy);
    Object* Find(const Object* original) const;
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (Object* copy = Find(ref.Get())) ref = Ref<T>(static_cast<T*>(copy));
    }
    template <class T>
    void Remap(T*& ptr) const {
        if (Object* copy = Find(ptr)) ptr = static_cast<T*>(copy);
    }

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;  // sorted by original
};

// ---- templates ----

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Node::GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void Node::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) return;
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
                if (firstOnly) return;
            }
    for (Node* child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->activeInHierarchy_)
            if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return node_ ? node_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return node_ ? node_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
