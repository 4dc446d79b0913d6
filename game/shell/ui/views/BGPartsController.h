// Spins a background part about its z axis by a fixed step every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tarvik {

class BGPartsController : public engine::Component {
    ENGINE_COMPONENT(BGPartsController)
public:
    engine::Ref<engine::Node> rect;
    float rotateSpeed = 0;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(rect); }

protected:
    // Per frame, not per second: the spin follows the frame rate, as the art was tuned.
    void Update() override;
};

}  // namespace Tarvik
