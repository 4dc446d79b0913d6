// The scenario scene's entry fade.
#pragma once

#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class SceneTransitionTweenAnim : public AdvStageComponent {
    ENGINE_COMPONENT(SceneTransitionTweenAnim)
public:
    void PlayFadeOutAnimation(float duration);
};

}  // namespace Vornex::Scenario
