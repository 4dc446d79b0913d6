/*
 * Turns pointer events, the interactable switch and canvas groups into one selection state. A left
 * press selects the node through the event system and marks it pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // A widget switched off mid-press must not still be pressed when it is switched on again.
    if (!v) pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetNode());
}

// The order decides: a press usually selects too, and Pressed must win over Selected and
// Highlighted.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    return GetNode()->GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (e.eventSystem) e.eventSystem->SetSelectedGameObject(GetNode(), &e);
    pressed_ = true;
}

// Doesn't ask IsInteractable, so a press ends even if the widget was blocked meanwhile.
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    if (EventSystem* es = EventSystem::Current();
        es && es->CurrentSelectedGameObject() == GetNode())
        es->SetSelectedGameObject(nullptr);
}

}  // namespace engine
