// Placeholder player for skeletons with their own animation state; layouts carry it.
#pragma once

#include "engine/core/Component.h"

namespace Tarvik {

class SkeletonAnimationPlayer : public engine::Component {
    ENGINE_COMPONENT(SkeletonAnimationPlayer)
};

}  // namespace Tarvik
