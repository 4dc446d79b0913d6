/*
 * Lets a coroutine wait for one animator state by comparing the layer's current state hash with a
 * recorded one on each poll.
 */
#include "framework/anim/WaitForAnimation.h"

#include <stdexcept>

namespace Vornex {

WaitForAnimation::WaitForAnimation(engine::Animator* animator, int layerNo)
    : animator(animator), layerNo(layerNo) {
    if (!animator) throw std::invalid_argument("WaitForAnimation: the animator is null");
    lastStateHash = animator->GetCurrentAnimatorStateInfo(layerNo).fullPathHash;
}

// Takes the hash from the caller instead of reading the layer, and accepts a null animator, which
// ends the wait at the next poll.
void WaitForAnimation::Init(engine::Animator* animator, int layerNo, int hash) {
    this->animator = animator;
    this->layerNo = layerNo;
    lastStateHash = hash;
}

bool WaitForAnimation::keepWaiting() {
    engine::Animator* a = animator.Get();
    if (!a) return false;
    engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(layerNo);
    if (info.fullPathHash != lastStateHash) return false;
    // A normalizedTime of 0.4 keeps waiting; 1.0 ends it.
    return info.normalizedTime < 1.0f;
}

}  // namespace Vornex
