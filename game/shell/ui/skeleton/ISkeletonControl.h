// One interface over the skeletal-animation runtime's component kinds, for SkeletonPlayer.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace Tarvik {

using SkeletonDataAsset = std::shared_ptr<const engine::SkeletonData>;

class ISkeletonControl {
public:
    virtual ~ISkeletonControl() = default;
    virtual void Initialize(SkeletonDataAsset data) = 0;
    virtual void SetAnimation(const std::string& animationName, bool loop) = 0;
    virtual void SetTimeScale(float timeScale) = 0;
    virtual SkeletonDataAsset GetData() const = 0;
};

}  // namespace Tarvik
