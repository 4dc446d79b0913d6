/*
 * Shows, hides and moves a cursor by making its node a child of the target.
 */
#include "game/shell/ui/views/unit/UnitCursorController.h"

#include "engine/core/Node.h"

namespace Tarvik {

engine::Node* UnitCursorController::Image() {
    if (!cursorImage) SetFieldsFromSceneNodes();
    return cursorImage.Get();
}

// Does not bind the field, unlike Image, so it reads false while cursorImage is unbound.
bool UnitCursorController::EnableCursor() const {
    const engine::Node* image = cursorImage.Get();
    return image && image->ActiveSelf();
}

void UnitCursorController::SetActiveCursor(bool active) {
    if (engine::Node* image = Image()) image->SetActive(active);
}

void UnitCursorController::SetCursor(engine::RectTransform* target) {
    SetActiveCursor(true);
    // A null target still shows the cursor, under its current parent.
    if (!target) return;
    GetNode()->SetParent(target->GetNode(), false);
    // Clears any offset the cursor had under its former parent.
    if (auto* own = GetNode()->GetComponent<engine::RectTransform>())
        own->SetAnchoredPosition({0, 0});
    else
        GetNode()->SetLocalPosition({0, 0, 0});
}

}  // namespace Tarvik
