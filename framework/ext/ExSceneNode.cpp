#include "framework/ext/ExSceneNode.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Vornex {

using engine::Node;

void ExSceneNode::UnloadUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
}

std::optional<std::vector<Node*>> ExSceneNode::SafeFindDescendants(Node* node) {
    auto all = Present(node)->Descendants(false);
    if (all.empty()) return std::nullopt;
    return all;
}

Node* ExSceneNode::SafeFindChild(Node* node, const std::function<bool(Node*)>& predicate) {
    auto descendants = SafeFindDescendants(node);
    if (!descendants) return nullptr;
    for (Node* n : *descendants)
        if (predicate(n)) return n;
    return nullptr;
}

Node* ExSceneNode::SafeFindChild(Node* node, std::string_view childName) {
    return SafeFindChild(node, [childName](Node* n) { return n->Name() == childName; });
}

std::optional<std::vector<Node*>> ExSceneNode::SafeFindChildren(Node* node) {
    Present(node);
    if (node->ChildCount() == 0) return std::nullopt;
    std::vector<Node*> out;
    for (std::size_t i = 0; i < node->ChildCount(); ++i) out.push_back(node->GetChild(i));
    return out;
}

Node* ExSceneNode::SafeFindParent(Node* node) {
    Node* parent = Present(node)->Parent();
    if (!parent) throw InvalidOperationError("Node '" + node->Name() + "' has no parent");
    return parent;
}

void ExSceneNode::SafeDestroy(Node* node, bool unloadUnusedAssets) {
    if (IsNull(node)) return;
    engine::Destroy(node);
    if (unloadUnusedAssets) UnloadUnusedAssets();
}

void ExSceneNode::SafeDestroyRootSceneNode(Node* node, bool unloadUnusedAssets) {
    if (IsNull(node)) return;
    engine::Destroy(node->Root());
    if (unloadUnusedAssets) UnloadUnusedAssets();
}

void ExSceneNode::DestroyAllChild(Node* node, bool unloadUnusedAssets) {
    auto descendants = SafeFindDescendants(node);
    if (!descendants) return;
    for (Node* n : *descendants) engine::Destroy(n);
    if (unloadUnusedAssets) UnloadUnusedAssets();
}

void ExSceneNode::DestroyImmediateAllChild(Node* node, bool unloadUnusedAssets) {
    auto descendants = SafeFindDescendants(node);
    if (!descendants) return;
    // Weak handles: destroying a subtree frees the nodes listed after its root.
    std::vector<engine::Ref<Node>> refs(descendants->begin(), descendants->end());
    for (auto& ref : refs)
        if (ref) engine::DestroyImmediate(ref.Get());
    if (unloadUnusedAssets) UnloadUnusedAssets();
}

void ExSceneNode::SetActiveAllChild(Node* node, bool active) {
    auto descendants = SafeFindDescendants(node);
    if (!descendants) return;
    for (Node* n : *descendants)
        if (!n->IsDestroyed()) n->SetActive(active);
}

void ExSceneNode::SetActiveChild(Node* node, std::string_view childName, bool active) {
    Node* child = SafeFindChild(node, childName);
    if (!child)
        throw ArgumentError("Node '" + node->Name() + "' has no descendant named '" +
                            std::string(childName) + "'");
    child->SetActive(active);
}

void ExSceneNode::SafeAddComponents(Node* node, const std::vector<std::string>* typeNames) {
    if (IsNull(node)) return;
    if (!typeNames) throw ArgumentNullError("types");
    for (auto& name : *typeNames) {
        if (name.empty()) continue;
        if (!engine::ComponentRegistry::Create(name, *node))
            throw ArgumentError("No component class is registered as '" + name + "'");
    }
}

namespace {
bool WarnIfNamed(const std::vector<Node*>& nodes, const Node* other) {
    for (Node* n : nodes)
        if (n->Name() == other->Name()) {
            engine::Log::Warning(n->Name() + " is already.");
            return true;
        }
    return false;
}
}  // namespace

bool ExSceneNode::ExsistChildren(Node* parent, const Node* other) {
    Present(other);
    auto children = SafeFindChildren(parent);
    return children && WarnIfNamed(*children, other);
}

bool ExSceneNode::ExsistDescendants(Node* parent, const Node* other) {
    Present(other);
    auto descendants = SafeFindDescendants(parent);
    return descendants && WarnIfNamed(*descendants, other);
}

}  // namespace Vornex
