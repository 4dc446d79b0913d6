// Sends an event to the handlers of a node, or of the first node up the hierarchy that has one.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls every live handler of type H on the node; true when there was one.
    template <class H, class E>
    static bool Execute(Node* node, E& data, void (H::*fn)(E&)) {
        if (!node || node->IsDestroyed()) return false;
        std::vector<Ref<Component>> handlers;
        for (Component* c : node->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) handlers.emplace_back(c);
        // A handler may destroy the node or its siblings: each one is checked before its call.
        for (auto& ref : handlers)
            if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
                (dynamic_cast<H*>(c)->*fn)(data);
        return !handlers.empty();
    }

    template <class H>
    static bool CanHandle(const Node* node) {
        if (!node || node->IsDestroyed() || !node->ActiveInHierarchy()) return false;
        for (Component* c : node->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
        return false;
    }

    // The node itself or its nearest ancestor that handles H; null when none.
    template <class H>
    static Node* GetEventHandler(Node* node) {
        for (Node* n = node; n; n = n->Parent())
            if (CanHandle<H>(n)) return n;
        return nullptr;
    }

    // Executes on the first node up from root that handles H; returns that node or null.
    template <class H, class E>
    static Node* ExecuteHierarchy(Node* root, E& data, void (H::*fn)(E&)) {
        Node* target = GetEventHandler<H>(root);
        if (!target) return nullptr;
        Ref<Node> keep(target);
        Execute<H>(target, data, fn);
        return keep.Get();
    }
};

}  // namespace engine
