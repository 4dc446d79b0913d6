// Placeholder player for animator-driven skeletons: layouts carry it, every operation is empty.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/shell/ui/skeleton/ISkeletonControl.h"

namespace Tarvik {

class SkeletonAnimatorPlayer : public engine::Component {
    ENGINE_COMPONENT(SkeletonAnimatorPlayer)
public:
    void Initialize(SkeletonDataAsset) {}
    void PlayAnimation(const std::string&, bool) {}
    void SetTimeScale(float) {}
};

}  // namespace Tarvik
