// The slit and hole image effects over the stage.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class CustomImageEffect;

class TarvikAdvImageEffectManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvImageEffectManager)
public:
    // Scene setting: the node the effects go on (the stage's camera); the manager's own without.
    engine::Ref<engine::Node> targetCamera;

    void CreateSlitHorizontalEffectOn(float duration, float size, float time);
    void CreateSlitHorizontalEffectOff(float duration, float size, float time);
    void CreateSlitHorizontalEffectPingPong(float duration, float delay, float size, float time,
                                            const std::string& background);
    void CreateSlitVerticalEffectOn(float duration, float size, float time);
    void CreateSlitVerticalEffectOff(float duration, float size, float time);
    void CreateSlitVerticalEffectPingPong(float duration, float delay, float size, float time,
                                          const std::string& background);
    void CreateHoleEffectOn(engine::Vector2 centre, float duration, float size, float time);
    void CreateHoleEffectOff(engine::Vector2 centre, float duration, float size, float time);
    void CreateHoleEffectPingPong(engine::Vector2 centre, float duration, float delay, float size,
                                  float time, const std::string& background);

    // Stops the running effect's tween without its completion and takes every effect away.
    void RemoveAllImageEffect();
    // The one effect on the camera, or null.
    CustomImageEffect* CurrentEffect() const;

private:
    enum class Play { On, Off, PingPong };
    template <class Effect>
    void Create(const std::string& what, Play play, float duration, float delay, float size,
                float time, const std::string& background, engine::Vector2 centre = {0.5f, 0.5f});
    engine::Node* Camera() const;
    std::shared_ptr<engine::Tween> currentPlayAnimation;
};

}  // namespace Vornex::Scenario
