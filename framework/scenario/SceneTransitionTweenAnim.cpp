/*
 * Fades the scene's cover picture by tweening its alpha, and switches its tap catching so that the
 * cover blocks taps from the start of a fade-in until a fade-out has finished.
 */
#include "framework/scenario/SceneTransitionTweenAnim.h"

#include <cstdio>

#include "engine/anim/Tween.h"

namespace Vornex::Scenario {

namespace {

std::shared_ptr<engine::Tween> AlphaTo(engine::Image* cover, float end, float duration) {
    // The callbacks hold a Ref and test it on each step, because the tween may outlast the image.
    engine::Ref<engine::Image> keep(cover);
    auto tween = engine::Tweens::FadeColor(
        cover, [keep] { return keep ? keep->GetColor() : engine::Color{}; },
        [keep](engine::Color c) {
            if (keep) keep->SetColor(c);
        },
        end, duration);
    tween->SetEase(engine::Ease::InSine);
    return tween;
}

}  // namespace

void SceneTransitionTweenAnim::PlayFadeOutAnimation(float duration) {
    Record("SceneFadeOut over " + AdvNumberText(duration) + " s");
    engine::Image* cover = image.Get();
    if (!cover) return;
    engine::Ref<engine::Image> keep(cover);
    // Switched off at the end, so taps can't reach the stage through a half-faded cover.
    AlphaTo(cover, 0, duration)->OnComplete([keep] {
        if (keep) keep->SetRaycastTarget(false);
    });
}

void SceneTransitionTweenAnim::PlayFadeInAnimation(std::function<void()> callback, float duration) {
    Record("SceneFadeIn over " + AdvNumberText(duration) + " s");
    engine::Image* cover = image.Get();
    if (!cover) {
        // Without a cover the callback still runs, so its caller isn't left waiting.
        if (callback) callback();
        return;
    }
    cover->SetRaycastTarget(true);
    AlphaTo(cover, 1, duration)->OnComplete(std::move(callback));
}

}  // namespace Vornex::Scenario
