// Parallax of up to five background layers against the main camera's horizontal position.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class BgScrollController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BgScrollController)
public:
    // A layer at this speed or more stays where it is.
    static constexpr float kStillSpeed = 100;

    engine::Ref<engine::Node> layer00, layer01, layer02, layer03, layer04;
    float speed00 = 0, speed01 = 0, speed02 = 0, speed03 = 0, speed04 = 0;
    // The main camera when the layout leaves it empty.
    engine::Ref<engine::Camera> mainCamera;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tarvik
