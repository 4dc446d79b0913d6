/*
 * Animators are gathered anew on each call, so children added or activated since the last one are
 * included.
 */
#include "game/shell/ui/views/PlayAnimationInAllChildren.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"

namespace Tarvik {

void PlayAnimationInAllChildren::PlayAnimation() {
    for (engine::Animator* animator : GetNode()->GetComponentsInChildren<engine::Animator>(false))
        animator->Play(animationName);
}

}  // namespace Tarvik
