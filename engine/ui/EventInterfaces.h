// The handler interfaces a component implements to receive pointer and selection events.
#pragma once

#include "engine/ui/EventData.h"

namespace engine {

// Common base that lets handlers of different kinds be held through one pointer type. Its virtual
// destructor makes it polymorphic, so dynamic_cast can find out which handlers a component
// implements.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// The virtual base gives a component with several handler interfaces a single IEventSystemHandler;
// with plain inheritance the conversion to it would be ambiguous. Going back down from that base
// needs dynamic_cast, as static_cast is not allowed across a virtual base.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    // The event is passed by non-const reference, so a handler can call Use on it or change its
    // fields for whoever reads it next.
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Button implements this interface to receive its clicks.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    // The amount scrolled is in the event's scrollDelta.
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Selection handlers take BaseEventData, so they cannot rely on a pointer position or button.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& e) = 0;
};

}  // namespace engine
