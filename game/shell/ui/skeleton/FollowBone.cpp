/*
 * Makes a node copy the position and scale of a named bone in another node's skeleton. Initialize
 * binds the bone and starts two per-frame observations, which look the bone up again through
 * ResolveBone and write to the node when a value changes.
 */
#include "game/shell/ui/skeleton/FollowBone.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/rx/Rx.h"

namespace Tarvik {

void FollowBone::Initialize(const std::string& boneName, engine::Node* leader) {
    engine::Node* self = GetNode();
    if (!self || self->IsDestroyed() || !leader) return;
    auto* animation = leader->GetComponent<engine::SkeletonAnimation>();
    if (!animation || !animation->GetSkeleton()) return;
    engine::Bone* found = animation->GetSkeleton()->FindBone(boneName);
    if (!found) return;
    // The scale below multiplies in the parent's, so a root bone is refused. The fields are set
    // only after all checks, so a failed call leaves an earlier binding intact.
    if (!found->Parent())
        throw std::invalid_argument("FollowBone: bone '" + boneName + "' has no parent bone");
    bone = found;
    leader_ = animation;
    boneName_ = boneName;
    skeleton_ = animation->GetSkeleton();

    // The skeleton is read through the leader each frame: a rebuilt or destroyed leader
    // leaves no dangling bone behind.
    engine::Ref<FollowBone> me(this);
    engine::rx::ObserveEveryValueChanged(self, [me]() -> engine::Vector3 {
        FollowBone* f = me.Get();
        if (!f) return {};
        engine::Bone* b = f->ResolveBone();
        engine::Vector3 local = f->GetNode()->LocalPosition();
        // Without a bone the node's own position is returned, so it stays where it is; z always
        // remains the node's own.
        return b ? engine::Vector3{b->WorldX(), b->WorldY(), local.z} : local;
    }).Subscribe([me](engine::Vector3 p) {
        if (FollowBone* f = me.Get()) f->GetNode()->SetLocalPosition(p);
    });
    engine::rx::ObserveEveryValueChanged(self, [me]() -> engine::Vector3 {
        FollowBone* f = me.Get();
        if (!f) return {};
        engine::Bone* b = f->ResolveBone();
        if (!b || !b->Parent()) return f->GetNode()->LocalScale();
        // A bone scaled 0.5 under a parent scaled 2 gives 1; ancestors further up are not counted.
        return {b->ScaleX() * b->Parent()->ScaleX(), b->ScaleY() * b->Parent()->ScaleY(), 0};
    }).Subscribe([me](engine::Vector3 s) {
        if (FollowBone* f = me.Get()) f->GetNode()->SetLocalScale(s);
    });
}

// Searches by name only when the skeleton pointer has changed. Losing the skeleton clears both
// cached pointers, so a later one triggers a new search.
engine::Bone* FollowBone::ResolveBone() {
    engine::SkeletonAnimation* leader = leader_.Get();
    engine::Skeleton* skeleton = leader ? leader->GetSkeleton() : nullptr;
    if (!skeleton) {
        bone = nullptr;
        skeleton_ = nullptr;
        return nullptr;
    }
    if (skeleton != skeleton_) {
        skeleton_ = skeleton;
        bone = skeleton->FindBone(boneName_);
    }
    return bone;
}

}  // namespace Tarvik
