// A horizontal slider of a value from 0 to 1: press or drag along its track; its child "fill"
// shows the value as a filled share and "handle" rides at the value's place.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"
#include "framework/component/ComponentBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tarvik {

class VolumeSlider : public Vornex::ComponentBase,
                     public engine::IPointerDownHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IDragHandler {
    ENGINE_COMPONENT(VolumeSlider)
public:
    VolumeSlider() = default;
    VolumeSlider(const VolumeSlider& other) : ComponentBase(other), value_(other.value_) {}

    float Value() const { return value_; }
    // Clamped to 0..1; value-changed fires when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    engine::UIEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    void SetFromScreen(engine::PointerEventData& e);
    void Draw();

    float value_ = 0;
    engine::UIEvent<float> onValueChanged_;
};

}  // namespace Tarvik
