// The image effects over the stage: horizontal slits, vertical slits and a closing hole, each
// driven by one animation value, 0 showing the stage and 1 covering it.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ScreenPostEffect.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

class CustomImageEffect : public engine::Component {
public:
    float size = 30;
    float time = 0;
    engine::Ref<TarvikAdvEngine> engine;

    virtual std::string ShaderName() const = 0;
    engine::ScreenPostEffect* Material() const { return material.Get(); }

    // The animation value to 1, to 0, or there, the swap of the background, and back.
    std::shared_ptr<engine::Tween> PlayEffectOn(float duration);
    std::shared_ptr<engine::Tween> PlayEffectOff(float duration);
    std::shared_ptr<engine::Tween> PlayEffectPingPong(float duration, float delay,
                                                      const std::string& bgName);

protected:
    void Awake() override;
    void LateUpdate() override { UpdateMaterial(); }
    void OnDestroy() override;
    // Writes the fields into the pass the renderer draws.
    virtual void UpdateMaterial();

private:
    std::shared_ptr<engine::Tween> TimeTo(float end, float duration);
    engine::Ref<engine::ScreenPostEffect> material;
};

class SlitHorizontalImageEffect : public CustomImageEffect {
    ENGINE_COMPONENT(SlitHorizontalImageEffect)
public:
    std::string ShaderName() const override { return "Custom/SlitHorizontal"; }
};

class SlitVerticalImageEffect : public CustomImageEffect {
    ENGINE_COMPONENT(SlitVerticalImageEffect)
public:
    std::string ShaderName() const override { return "Custom/SlitVertical"; }
};

class HoleImageEffect : public CustomImageEffect {
    ENGINE_COMPONENT(HoleImageEffect)
public:
    // In viewport units, (0, 0) bottom left.
    engine::Vector2 center{0.5f, 0.5f};
    std::string ShaderName() const override { return "Custom/Hole"; }

protected:
    void UpdateMaterial() override;
};

}  // namespace Vornex::Scenario
