/*
 * Runs a coroutine from Start that waits for a click on the button, steps the skeleton player
 * once, and waits again.
 */
#include "game/shell/ui/skeleton/SkeletonGraphicAnimationPlayer.h"

#include "framework/trigger/ExTrigger.h"

namespace Tarvik {

void SkeletonGraphicAnimationPlayer::Start() {
    StartCoroutine(ClickLoop(engine::Ref<SkeletonGraphicAnimationPlayer>(this)));
}

// Owned by this component, so it ends when the component goes.
engine::Task SkeletonGraphicAnimationPlayer::ClickLoop(
    engine::Ref<SkeletonGraphicAnimationPlayer> self) {
    while (self) {
        engine::Button* button = self->button.Get();
        // A missing button ends the loop for good; one assigned later does not restart it.
        if (!button) co_return;
        co_await Vornex::ExTrigger::OnClickAsCoroutine(button, false);
        // The component may have gone during the wait, so it is tested again before use.
        if (!self) co_return;
        if (SkeletonGraphicPlayer* player = self->skeletonGraphicPlayer.Get())
            player->PlayNextStepAnimation();
    }
}

}  // namespace Tarvik
