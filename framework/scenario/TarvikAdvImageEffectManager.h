// The slit and hole image effects over the stage.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class TarvikAdvImageEffectManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvImageEffectManager)
public:
    enum class Kind { SlitHorizontal, SlitVertical, Hole };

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

private:
    void OnOff(const char* what, float duration, float size, float time);
    void PingPong(const char* what, float duration, float delay, float size, float time,
                  const std::string& background);
};

}  // namespace Vornex::Scenario
