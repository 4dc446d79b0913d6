// Puts a moving light band over its button, clipped to the button's image.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/effects/ShineEffect.h"

namespace Vornex::UI {

class ShineEffector : public engine::Component {
    ENGINE_COMPONENT(ShineEffector)
public:
    ShineEffector() = default;
    // A copy makes its own band when it is enabled.
    ShineEffector(const ShineEffector& other)
        : Component(other), width(other.width), yOffset_(other.yOffset_) {}

    engine::Ref<ShineEffect> effector;
    engine::Ref<engine::Node> effectRoot;
    engine::Ref<engine::RectTransform> effectorRect;
    float width = 0.5f;

    float YOffset() const { return yOffset_; }
    void SetYOffset(float value);
    // Moves the band; it is hidden outside (-1, 1).
    void ChangeVal(float value);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CreateBand();
    float yOffset_ = -1;
};

}  // namespace Vornex::UI
