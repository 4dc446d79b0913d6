/*
 * Keeps a value and a handle size and shows both through the handle's anchors within its parent.
 * Setters and drags pass through Set, which clamps the value, redraws and decides on the event. A
 * drag runs the same mapping backwards, from pointer position to value.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// With 5 steps a raw 0.6 becomes round(2.4) / 4 = 0.5. One step is left out, as it would divide by
// zero.
float Scrollbar::Value() const {
    if (steps_ > 1) return std::round(value_ * (steps_ - 1)) / (steps_ - 1);
    return value_;
}

void Scrollbar::Set(float v, bool notify) {
    float old = Value();
    value_ = math::Clamp01(v);
    UpdateVisuals();
    // Compares snapped values, so dragging within one step stays silent.
    if (notify && Value() != old) onValueChanged_.Invoke(Value());
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float s) {
    size_ = math::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    steps_ = n < 0 ? 0 : n;
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = Ref<RectTransform>(handle);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handle_.Get();
    if (!h) return;
    int axis = Axis();
    float v = Value();
    // The handle travels over what its size leaves free: value 0.5 and size 0.2 span 0.4 to 0.6.
    // Reversed, value 0 spans 0.8 to 1.
    float lo = v * (1 - size_);
    if (Reversed()) lo = 1 - lo - size_;
    Vector2 amin = h->AnchorMin(), amax = h->AnchorMax();
    (axis == 0 ? amin.x : amin.y) = lo;
    (axis == 0 ? amax.x : amax.y) = lo + size_;
    h->SetAnchors(amin, amax);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // Stays zero when the pointer is off the handle, which then centres on the pointer; otherwise
    // the grabbed spot stays under it.
    offset_ = {};
    RectTransform* h = handle_.Get();
    if (!h || e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*h, e.position,
                                                                 e.PressEventCamera(), local) &&
        RectTransformUtility::RectangleContainsScreenPoint(*h, e.position, e.PressEventCamera()))
        offset_ = local - h->GetRect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* h = handle_.Get();
    RectTransform* container = h ? h->ParentRect() : nullptr;
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, e.position,
                                                                  e.PressEventCamera(), local))
        return;
    Rect r = container->GetRect();
    Vector2 handleCorner =
        local - offset_ - r.min() - (h->GetRect().size() - h->SizeDelta()) * 0.5f;
    int axis = Axis();
    float remaining = (axis == 0 ? r.width : r.height) * (1 - size_);
    // A handle filling the track has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0) {
        Set(0, true);
        return;
    }
    // On a track of 200 with size 0.2, a handle corner at 80 gives 80 / 160 = 0.5.
    float pos = (axis == 0 ? handleCorner.x : handleCorner.y) / remaining;
    Set(Reversed() ? 1 - pos : pos, true);
}

}  // namespace engine
