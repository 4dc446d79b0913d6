// Screen fades (black, white, out) and the shake.
#pragma once

#include <string>

#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class TarvikAdvScreenEffectManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvScreenEffectManager)
public:
    void PlayBlackFadeInAnimation(float duration, float delay, const std::string& ease);
    void PlayWhiteFadeInAnimation(float duration, float delay, const std::string& ease);
    void PlayFadeOutAnimation(float duration, float delay, const std::string& ease);
    void PlayShakeAnimation(float duration, float strength, int vibrato, float randomness,
                            float delay, const std::string& ease);
};

}  // namespace Vornex::Scenario
