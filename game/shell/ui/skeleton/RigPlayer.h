// A character-animation player for the UI: initialise with skeleton data, play named animations.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/shell/ui/skeleton/ISkeletonControl.h"

namespace Tarvik {

class RigPlayer : public engine::Component {
public:
    virtual void Initialize(SkeletonDataAsset data) = 0;
    virtual void PlayAnimation(const std::string& animationName, bool loop, int trackIndex) = 0;
    virtual void SetTimeScale(float timeScale) = 0;
    virtual bool IsInitialize() = 0;
};

}  // namespace Tarvik
