/*
 * Turns a left click into onClick_ while the button is active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace engine
