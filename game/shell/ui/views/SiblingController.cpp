/*
 * Collects the node's children once in Start, then derives each child's sibling index from its
 * local z on every Update.
 */
#include "game/shell/ui/views/SiblingController.h"

#include "engine/core/Node.h"

namespace Tarvik {

void SiblingController::Start() {
    SceneNodeList.clear();
    engine::Node* node = GetNode();
    for (std::size_t i = 0; i < node->ChildCount(); ++i)
        SceneNodeList.emplace_back(node->GetChild(i));
}

void SiblingController::Update() {
    // The cast drops the fraction: z 30.7 gives 100 - 30 = 70.
    for (const auto& child : SceneNodeList)
        if (engine::Node* node = child.Get())
            node->SetSiblingIndex(kFrontIndex - static_cast<int>(node->LocalPosition().z));
}

}  // namespace Tarvik
