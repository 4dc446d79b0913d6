// Per-frame ticks of one component: only while it is active and enabled, ending when it goes.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"

namespace Vornex {

class ComponentFrames {
public:
    ComponentFrames() = delete;

    // The frame count once per frame, from the next frame on, in the frames the component gets
    // its per-frame step; ends when the component (or its node) is destroyed. The node's own
    // frame stream would outlive a component removed from a node that stays.
    static engine::rx::Observable<std::int64_t> EveryUpdate(engine::Component* component);
};

}  // namespace Vornex
