/*
 * Keeps one number between 0 and 1 and turns presses and drags along the track into it. Both
 * gestures go through SetFromScreen to SetValue, which clamps, redraws and notifies, in that
 * order, and only on a real change.
 */
#include "game/profile/settings/VolumeSlider.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarvik {

void VolumeSlider::Start() {
    Draw();
}

void VolumeSlider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Stops a finger resting in place, or dragged on past an end, from firing the listeners again
    // with the same value.
    if (value == value_) return;
    value_ = value;
    Draw();
    onValueChanged_.Invoke(value_);
}

// Always redraws, even for an equal value, and leaves the listeners alone.
void VolumeSlider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    Draw();
}

void VolumeSlider::OnPointerDown(engine::PointerEventData& e) {
    SetFromScreen(e);
}

void VolumeSlider::OnInitializePotentialDrag(engine::PointerEventData& e) {
    // A slider follows the finger at once, without the drag threshold.
    e.useDragThreshold = false;
}

void VolumeSlider::OnDrag(engine::PointerEventData& e) {
    SetFromScreen(e);
}

void VolumeSlider::SetFromScreen(engine::PointerEventData& e) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rect, e.position, e.PressEventCamera(), local))
        return;
    const engine::Rect r = rect->GetRect();
    // Guards the division below against a track without width.
    if (r.width <= 0) return;
    // With xMin -100 and width 200, a touch at local x 50 gives 150 / 200 = 0.75; one at -130
    // gives -0.15, which SetValue clamps to 0.
    SetValue((local.x - r.xMin()) / r.width);
}

void VolumeSlider::Draw() {
    engine::Node* node = GetNode();
    if (!node) return;
    if (engine::Node* fill = node->Find("fill"))
        if (auto* image = fill->GetComponent<engine::Image>()) image->SetFillAmount(value_);
    if (engine::Node* handle = node->Find("handle"))
        if (auto* rect = handle->GetComponent<engine::RectTransform>()) {
            // Equal anchors pin the handle to one point: at 0.25 it sits a quarter along the
            // track, at mid height.
            rect->SetAnchorMin({value_, 0.5f});
            rect->SetAnchorMax({value_, 0.5f});
        }
}

}  // namespace Tarvik
