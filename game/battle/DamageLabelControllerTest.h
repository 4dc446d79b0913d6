// The pooled damage number of a hit or heal: its style (size, colour gradient, three curves)
// by skill type, then a 20-frame motion; back to the battle's effect pool at its end.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/WorldLabel.h"
#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"

namespace engine {
class WorldLabel;
}

namespace Tarvik {

class EffectManager;

class DamageLabelControllerTest : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DamageLabelControllerTest)
public:
    DamageLabelControllerTest() = default;
    DamageLabelControllerTest(const DamageLabelControllerTest& other)
        : ComponentBase(other), text(other.text) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(text); }

    static constexpr int kSteelBodyStyle = 999;
    static constexpr float kStep = 0.05f;

    // The number's text; its own node's label when unset.
    engine::Ref<engine::WorldLabel> text;
    engine::AnimationCurve moveCurve;
    engine::AnimationCurve scaleCurve;
    engine::AnimationCurve alphaCurve;
    float cardinalPointY = 0;
    int direction = 1;

    void PlayEffect(int damage, engine::Vector3 position, int skillTypeId);
    void SetAnimationToSkillType(int skillTypeId);
    float Rate() const { return rate; }
    // The pool that made the number and takes it back; the scene's pool when unset.
    void SetPool(EffectManager* owner);

private:
    engine::WorldLabel* Text();
    engine::Task Motion();
    // One frame of the rise, scale and fade at the current rate, then the rate moves on.
    void StepMotion();
    engine::TaskHandle motion;

    float rate = 0;
    engine::Ref<EffectManager> pool;
    // The style whose curves were copied last; null until then.
    const void* appliedStyle = nullptr;
};

// A rising screen-space number: 40 steps up, fading and growing, then gone.
class DamageLabelController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DamageLabelController)
public:
    DamageLabelController() = default;
    DamageLabelController(const DamageLabelController& other)
        : ComponentBase(other), number(other.number) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(number); }
    engine::Ref<engine::WorldLabel> number;

protected:
    void Start() override;

private:
    engine::Task Rise();
};

}  // namespace Tarvik
