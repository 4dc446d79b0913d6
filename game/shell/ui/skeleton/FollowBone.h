// Keeps a node on a bone of another node's skeleton: position and scale, whenever they change.
#pragma once

#include <string>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tarvik {

class FollowBone : public engine::Component {
    ENGINE_COMPONENT(FollowBone)
public:
    FollowBone() = default;
    FollowBone(const FollowBone& other) : Component(other) {}

    // The followed bone; null until Initialize finds it.
    engine::Bone* bone = nullptr;

    // Nothing when the leader has no skeleton animation or no such bone. Throws for a bone
    // without a parent bone: the scale is taken relative to the parent.
    void Initialize(const std::string& boneName, engine::Node* leader);

private:
    // The bone in the leader's current skeleton; null once the leader is gone.
    engine::Bone* ResolveBone();

    engine::Ref<engine::SkeletonAnimation> leader_;
    std::string boneName_;
    const engine::Skeleton* skeleton_ = nullptr;
};

}  // namespace Tarvik
