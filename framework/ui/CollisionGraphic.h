// An invisible hit area of the node's own size, so taps land on one transparent rectangle.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/ComponentBase.h"

namespace Vornex::UI {

class CollisionGraphic : public ComponentBase {
    ENGINE_COMPONENT(CollisionGraphic)
public:
    static constexpr const char* GraphicName = "TargetCollisionGraphic";

    CollisionGraphic() = default;
    CollisionGraphic(const CollisionGraphic& o) : ComponentBase(o) {}

    engine::RectTransform* TargetCollisionGraphic() const { return targetCollisionGraphic_.Get(); }
    float CollisionWidth() const { return collisionWidth_; }
    float CollisionHeight() const { return collisionHeight_; }

protected:
    void Awake() override;

private:
    engine::RectTransform* GetOrAddTargetButtonGraphic(engine::Node* parent);

    float collisionWidth_ = 0;
    float collisionHeight_ = 0;
    engine::Ref<engine::RectTransform> targetCollisionGraphic_;
};

// Switches a button and its single-tap trigger together.
class ExButton {
public:
    static void SetActiveButton(engine::Button* button, bool active);
};

}  // namespace Vornex::UI
