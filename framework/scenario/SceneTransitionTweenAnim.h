// The full-screen cover of the scenario scene: it hides the stage while a scenario starts and
// fades away at the start row.
#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class SceneTransitionTweenAnim : public AdvStageComponent {
    ENGINE_COMPONENT(SceneTransitionTweenAnim)
public:
    // Scene setting: the cover picture.
    engine::Ref<engine::Image> image;

    // To transparent with in-sine easing; the cover then lets taps through.
    void PlayFadeOutAnimation(float duration);
    // Catches taps at once, to opaque, then the callback.
    void PlayFadeInAnimation(std::function<void()> callback, float duration);
};

}  // namespace Vornex::Scenario
