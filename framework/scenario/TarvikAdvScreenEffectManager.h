// Screen fades (to black, to white, and away) of a full-screen cover, and the shake of the
// listed screen parts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class TarvikAdvScreenEffectManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvScreenEffectManager)
public:
    // Scene settings: the cover, and the parts that shake.
    engine::Ref<engine::Image> screenEffectImage;
    std::vector<engine::Ref<engine::Node>> shakeObjectList;

    void PlayBlackFadeInAnimation(float duration, float delay, const std::string& ease);
    void PlayWhiteFadeInAnimation(float duration, float delay, const std::string& ease);
    void PlayFadeOutAnimation(float duration, float delay, const std::string& ease);
    // Each part shakes about where it stands and comes back to it; the last one's end is the
    // step's end.
    void PlayShakeAnimation(float duration, float strength, int vibrato, float randomness,
                            float delay, const std::string& ease);
    // Stops the running tween without its completion.
    void Reset();

    static engine::Ease StringToEase(const std::string& easeType);

private:
    void FadeIn(const char* what, engine::Color from, float duration, float delay,
                const std::string& ease);
    void WaitInstead(float duration, float delay);
    std::shared_ptr<engine::Tween> currentPlayAnimation;
};

}  // namespace Vornex::Scenario
