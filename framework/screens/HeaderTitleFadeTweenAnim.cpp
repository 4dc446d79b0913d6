/*
 * Swaps a header's text while its canvas group is transparent, then tweens the group's alpha back
 * to 1.
 */
#include "framework/screens/HeaderTitleFadeTweenAnim.h"

#include <stdexcept>

#include "engine/core/Node.h"

namespace Vornex {

void HeaderTitleFadeTweenAnim::Awake() {
    nameLabel = GetNode()->GetComponent<engine::LabelBase>();
}

void HeaderTitleFadeTweenAnim::RemapReferences(const engine::CloneMap& map) {
    map.Remap(nameLabel);
    map.Remap(canvasGroup);
}

void HeaderTitleFadeTweenAnim::ChangeTextAndFadeInAnim(const std::string& text) {
    if (!nameLabel) throw std::logic_error("HeaderTitleFadeTweenAnim: no label on the node");
    if (!canvasGroup) canvasGroup = GetNode()->GetOrAddComponent<engine::CanvasGroup>();
    // The tween's callbacks hold their own handle to the group rather than this component, and do
    // nothing once the group is gone.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    group->SetAlpha(0);
    nameLabel->SetText(text);
    // Ended without completing, so the old fade cannot lift the alpha from the 0 set above.
    if (currentPlayTween) currentPlayTween->Kill(false);
    auto tween = engine::Tweens::Fade(
        group.Get(), [group] { return group ? group->Alpha() : 0.0f; },
        [group](float a) {
            if (group) group->SetAlpha(a);
        },
        1.0f, 0.2f);
    // The title is fully visible 0.3 seconds after the call: 0.1 of delay and 0.2 of fade.
    tween->SetDelay(0.1f).SetEase(engine::Ease::OutSine);
    currentPlayTween = tween;
}

}  // namespace Vornex
