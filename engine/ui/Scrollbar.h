// A scroll bar: value and handle size in 0..1, a value-changed event, and a draggable handle.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// The value says where the handle sits and the size how much of the track it fills. Both redraw
// the handle when set, but only value changes can raise the event; an owner mirroring its own
// state uses SetValueWithoutNotify to avoid a loop.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Scrollbar)
public:
    // Names the way the value grows: value 0 puts the handle at the first-named end.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Size() const { return size_; }
    void SetSize(float s);
    // 0 or 1: continuous; otherwise the value snaps to that many steps.
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* handle);
    UIEvent<float>& OnValueChanged() { return onValueChanged_; }

    // Without the threshold the handle follows the first pointer movement instead of jumping after
    // some pixels.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    int Axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);

    // Kept clamped but not snapped; Value() applies the steps.
    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handle_;
    UIEvent<float> onValueChanged_;
    // Pointer minus handle centre, taken when the drag begins.
    Vector2 offset_;
};

}  // namespace engine
