// Base of the interactive widgets: the interactable switch (with canvas groups) and the press
// state.
#pragma once

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Derived widgets inherit four independent flags, set by the pointer and selection events, and ask
// IsInteractable before acting on input. The flags may be true together; CurrentSelectionState
// reduces them to one state.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // The widget's own switch alone; a canvas group may still block input while this is true.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return pressed_; }
    Graphic* TargetGraphic() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    // Hover is tracked on a blocked widget too, so Highlighted shows as soon as it becomes
    // interactable under the pointer.
    void OnPointerEnter(PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(PointerEventData&) override { hovered_ = false; }
    void OnSelect(BaseEventData&) override { selected_ = true; }
    void OnDeselect(BaseEventData&) override { selected_ = false; }

protected:
    void OnDisable() override;

    bool interactable_ = true;
    // Cleared by release, by disabling the component and by turning interactable off.
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

}  // namespace engine
