/*
 * Moves a node through two frame-by-frame coroutines that share the rest position stored by
 * Initialize. The knock-back reads its offsets from the two curves, so SetAnimationToKnockBackType
 * has to fill them first. The walk uses no curve and counts the backward distance down to zero.
 * Both place x from the rest position rather than from the previous frame, so nothing adds up
 * between runs.
 */
#include "game/album/detail/AlbumKnockBackMotion.h"

#include "engine/core/Node.h"

namespace Tarvik {

void AlbumKnockBackMotion::Initialize() {
    defaultPosition = GetNode()->LocalPosition();
}

void AlbumKnockBackMotion::SetAnimationToKnockBackType(KnockBackActionType type) {
    struct Key {
        float time, value;
    };
    auto add = [](engine::SmoothCurve& curve, std::initializer_list<Key> keys) {
        for (const Key& key : keys) curve.AddKey(key.time, key.value);
    };
    switch (type) {
        case KnockBackActionType::BlowOff:
            // Three bounces of falling height while it travels back evenly.
            add(cuveY, {{0, 0},
                        {0.25f, 40},
                        {0.5f, 0},
                        {0.6666667f, 20},
                        {0.8333333f, 0},
                        {0.9166667f, 10},
                        {1, 0}});
            add(cuveX, {{0, 0}, {1, kDistance}});
            break;
        case KnockBackActionType::Slide:
            // On the ground, fast at first and slowing down.
            add(cuveY, {{0, 0}, {1, 0}});
            add(cuveX, {{0, 0}, {0.25f, 40}, {0.5f, 70}, {0.75f, 90}, {1, kDistance}});
            break;
        default:
            break;
    }
}

engine::Task AlbumKnockBackMotion::MoveKnockBack() {
    return KnockBack(engine::Ref<AlbumKnockBackMotion>(this));
}

engine::Task AlbumKnockBackMotion::MoveWalk() {
    return Walk(engine::Ref<AlbumKnockBackMotion>(this));
}

void AlbumKnockBackMotion::ResetPosition() {
    GetNode()->SetLocalPosition(defaultPosition);
}

// Static with a Ref because the coroutine can outlast the component: the loop condition tests self
// again after each frame's wait, before touching the node. Backward is negative x, so a curve
// value of 40 puts the node at rest.x - 40.
engine::Task AlbumKnockBackMotion::KnockBack(engine::Ref<AlbumKnockBackMotion> self) {
    float progress = 0;
    while (self && progress < 1.1f) {
        const engine::Vector3 rest = self->defaultPosition;
        const engine::Vector3 now = self->GetNode()->LocalPosition();
        self->GetNode()->SetLocalPosition({rest.x - self->cuveX.Evaluate(progress),
                                           rest.y + self->cuveY.Evaluate(progress), now.z});
        progress += kKnockBackStep;
        co_await engine::NextFrame();
    }
}

engine::Task AlbumKnockBackMotion::Walk(engine::Ref<AlbumKnockBackMotion> self) {
    float progress = 1;
    while (self && progress >= 0) {
        const engine::Vector3 now = self->GetNode()->LocalPosition();
        // The first step places the node 100 back wherever it stood; at progress 0.25 it is 25
        // back. Height is left as found.
        self->GetNode()->SetLocalPosition(
            {self->defaultPosition.x - kDistance * progress, now.y, now.z});
        progress -= kWalkStep;
        co_await engine::NextFrame();
    }
}

}  // namespace Tarvik
