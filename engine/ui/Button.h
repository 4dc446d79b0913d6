// A clickable widget: its click event fires for a tap while it is active and interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    UIEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
