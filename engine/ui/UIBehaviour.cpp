/*
 * Finds the rect transform and the canvas a UI component works with; a component without a node
 * gets null from both lookups.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::GetRectTransform() const {
    Node* n = GetNode();
    return n ? n->GetOrAddComponent<RectTransform>() : nullptr;
}

Canvas* UIBehaviour::GetCanvas() const {
    for (Node* n = GetNode(); n; n = n->Parent())
        if (Canvas* c = n->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
