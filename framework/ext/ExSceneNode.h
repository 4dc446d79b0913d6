// Null-tolerant shortcuts over the scene hierarchy: finding, activating, destroying nodes and
// getting or adding components. A destroyed node counts as missing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

class ExSceneNode {
public:
    ExSceneNode() = delete;
    using Node = engine::Node;
    using Component = engine::Component;

    static bool IsNull(const Node* node) { return !node || node->IsDestroyed(); }
    static bool IsNotNull(const Node* node) { return !IsNull(node); }
    template <class T>
    static bool IsNull(const engine::Ref<T>& ref) {
        return !ref;
    }
    template <class T>
    static bool IsNotNull(const engine::Ref<T>& ref) {
        return static_cast<bool>(ref);
    }

    // An active node of that name or tag in the loaded scenes, or null.
    static Node* SafeFind(std::string_view name) { return Node::FindByName(name); }
    static Node* SafeFindSceneNodeWithTag(std::string_view tag) { return Node::FindWithTag(tag); }

    // All descendants depth first (inactive ones included); nothing when there are none.
    static std::optional<std::vector<Node*>> SafeFindDescendants(Node* node);
    // The first descendant, depth first, that satisfies the predicate or has exactly the name.
    static Node* SafeFindChild(Node* node, const std::function<bool(Node*)>& predicate);
    static Node* SafeFindChild(Node* node, std::string_view childName);
    // The direct children; nothing when there are none.
    static std::optional<std::vector<Node*>> SafeFindChildren(Node* node);
    // The parent; a root node is a caller error.
    static Node* SafeFindParent(Node* node);
    static Node* SafeFindRootSceneNode(Node* node) { return Present(node)->Root(); }

    // Destroys at the end of the frame, then releases unreferenced assets when asked.
    static void SafeDestroy(Node* node, bool unloadUnusedAssets = true);
    static void SafeDestroyRootSceneNode(Node* node, bool unloadUnusedAssets = true);
    static void DestroyAllChild(Node* node, bool unloadUnusedAssets = true);
    // As DestroyAllChild, destroying at once; each subtree goes at its first listed node.
    static void DestroyImmediateAllChild(Node* node, bool unloadUnusedAssets = true);
    static void SetActiveAllChild(Node* node, bool active);
    // The first descendant of that name; it must exist.
    static void SetActiveChild(Node* node, std::string_view childName, bool active);
    static void SafeSetActive(Node* node, bool active = true) {
        if (IsNotNull(node)) node->SetActive(active);
    }

    template <class T>
    static T* SafeAddComponent(Node* node) {
        return IsNotNull(node) ? node->AddComponent<T>() : nullptr;
    }
    // One component per registered class name, in order; empty names are skipped.
    static void SafeAddComponents(Node* node, const std::vector<std::string>* typeNames);
    template <class T>
    static Node* SetComponent(Node* node, const std::function<void(T*)>& action = {}) {
        T* c = Present(node)->GetOrAddComponent<T>();
        if (action) action(c);
        return node;
    }
    template <class T>
    static T* SafeGetAndAddComponent(Node* node) {
        return Present(node)->GetOrAddComponent<T>();
    }
    template <class T>
    static T* SafeGetAndAddComponent(const Component* component) {
        return SafeGetAndAddComponent<T>(Present(component)->GetNode());
    }
    // The parent's component, or one added to the component's own node.
    template <class T>
    static T* GetParentAndAddComponent(const Component* component) {
        Node* own = Present(Present(component)->GetNode());
        if (T* t = SafeFindParent(own)->GetComponent<T>()) return t;
        return own->AddComponent<T>();
    }
    // The parent's component, or one added to the parent.
    template <class T>
    static T* SafeGetParentAndAddComponent(Node* node) {
        return SafeFindParent(node)->GetOrAddComponent<T>();
    }
    template <class T>
    static bool HasComponent(const Node* node) {
        return Present(node)->GetComponent<T>() != nullptr;
    }
    template <class T>
    static bool HasComponent(const Component* component) {
        return HasComponent<T>(Present(component)->GetNode());
    }

    // Whether a child (a descendant) has the other node's name; warns "{name} is already.".
    static bool ExsistChildren(Node* parent, const Node* other);
    static bool ExsistDescendants(Node* parent, const Node* other);
    static std::vector<Node*> ToList(const std::vector<Node*>& nodes) { return nodes; }

    // Components of active nodes in the loaded scenes that implement T, in the engine's order.
    template <class T>
    static std::vector<Component*> FindObjectsOfInterfaceAsComponent() {
        std::vector<Component*> out;
        for (Component* c : engine::FindObjectsOfType<Component>(true))
            if (c->GetNode() && c->GetNode()->ActiveInHierarchy() && dynamic_cast<T*>(c))
                out.push_back(c);
        return out;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfInterface() {
        std::vector<T*> out;
        for (Component* c : FindObjectsOfInterfaceAsComponent<T>())
            out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    template <class T>
    static Component* FindObjectOfInterfaceAsComponent() {
        auto all = FindObjectsOfInterfaceAsComponent<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static T* FindObjectOfInterface() {
        return dynamic_cast<T*>(FindObjectOfInterfaceAsComponent<T>());
    }

private:
    template <class T>
    static T* Present(T* object) {
        if (!object || object->IsDestroyed()) throw ArgumentNullError("node");
        return object;
    }
    static void UnloadUnusedAssets();
};

}  // namespace Vornex
