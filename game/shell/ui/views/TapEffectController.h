// A ripple wherever the player touches the screen, from three reused effect instances.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Tarvik {

// Start has to fill the pool before a tap can show anything; PlayAt ignores taps while it is
// empty.
class TapEffectController : public engine::Component {
    ENGINE_COMPONENT(TapEffectController)
public:
    static constexpr int PoolMax = 3;

    TapEffectController() = default;
    // Copies the camera and template only. The pool stays empty because its instances belong to
    // the other component; Start makes new ones.
    TapEffectController(const TapEffectController& other)
        : Component(other),
          tapEffectCamera(other.tapEffectCamera),
          tapEffectTemplate(other.tapEffectTemplate) {}

    engine::Ref<engine::Camera> tapEffectCamera;
    engine::Ref<engine::Node> tapEffectTemplate;
    std::vector<engine::Ref<engine::Node>> tapEffectList;
    // The slot the next tap uses; PlayAt keeps it between 0 and PoolMax - 1.
    int index = 0;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void PlayAt(engine::Vector3 screenPosition);
};

}  // namespace Tarvik
