// Receives every pointer and selection event on its node and forwards it to the entries set for its
// type.
#pragma once

#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Each value is passed to Fire by one override in EventTrigger. A new value needs such an
// override, or entries set for it are not invoked.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    Select,
    Deselect,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
};

// Implementing all these interfaces makes an enabled trigger count as a handler for each of them,
// whatever its entries are. ExecuteEvents::GetEventHandler therefore stops at this node: with only
// a PointerEnter entry set, a click searched upwards from a child still ends here and does not
// reach an ancestor.
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
    ENGINE_COMPONENT(EventTrigger)
public:
    // Several entries may share one type; Fire invokes them in vector order.
    struct Entry {
        EventTriggerType eventID;
        // Pointer events arrive as the base type too, so a listener that needs the pointer
        // position has to cast.
        UIEvent<BaseEventData&> callback;
    };

    // This is the live vector, so edits count from the next event on. Growing it can move the
    // entries and invalidate a reference that Add returned earlier.
    std::vector<Entry>& Triggers() { return triggers_; }
    // Adds an entry for the type and a listener on it; returns the entry.
    Entry& Add(EventTriggerType type, std::function<void(BaseEventData&)> listener);

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Fire(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }
    void OnSelect(BaseEventData& e) override { Fire(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Fire(EventTriggerType::Deselect, e); }

private:
    // An event without a matching entry does nothing. All matching entries receive the same event
    // object, so a change made by one listener is visible to those after it.
    void Fire(EventTriggerType type, BaseEventData& e);

    std::vector<Entry> triggers_;
};

}  // namespace engine
