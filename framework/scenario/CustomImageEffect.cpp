/*
 * Drives a screen pass from an effect's fields. Awake adds the pass to the node, a tween from
 * TimeTo moves time, and UpdateMaterial copies the fields into the pass, both at each tween step
 * and in LateUpdate. The pass belongs to the effect, which destroys it in OnDestroy.
 */
#include "framework/scenario/CustomImageEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"

namespace Vornex::Scenario {

void CustomImageEffect::Awake() {
    auto* pass = GetNode()->AddComponent<engine::ScreenPostEffect>();
    // A missing shader only logs a warning; the pass is kept and still updated.
    if (!engine::ScreenPostEffect::PassForShader(ShaderName(), pass->pass))
        engine::Log::Warning("scenario: no shader \"" + ShaderName() + "\"");
    pass->color = engine::Color::Black();
    material = pass;
}

void CustomImageEffect::OnDestroy() {
    if (material) engine::DestroyImmediate(material.Get());
}

void CustomImageEffect::UpdateMaterial() {
    if (!material) return;
    material->size = size;
    material->amount = time;
}

void HoleImageEffect::UpdateMaterial() {
    CustomImageEffect::UpdateMaterial();
    if (engine::ScreenPostEffect* m = Material()) m->centre = center;
}

std::shared_ptr<engine::Tween> CustomImageEffect::TimeTo(float end, float duration) {
    // The lambdas hold a Ref and test it, so a tween step that comes after the component is gone
    // does nothing.
    engine::Ref<CustomImageEffect> self(this);
    auto tween = engine::Tweens::To([self] { return self ? self->time : 0.0f; },
                                    [self](float v) {
                                        if (!self) return;
                                        self->time = v;
                                        self->UpdateMaterial();
                                    },
                                    end, duration, this);
    tween->SetEase(engine::Ease::Linear);
    return tween;
}

std::shared_ptr<engine::Tween> CustomImageEffect::PlayEffectOn(float duration) {
    return TimeTo(1, duration);
}

std::shared_ptr<engine::Tween> CustomImageEffect::PlayEffectOff(float duration) {
    return TimeTo(0, duration);
}

std::shared_ptr<engine::Tween> CustomImageEffect::PlayEffectPingPong(float duration, float delay,
                                                                     const std::string& bgName) {
    engine::Ref<TarvikAdvEngine> e = engine;
    auto there = TimeTo(1, duration);
    // The swap happens when time has reached 1 and the stage is covered, before the delay starts,
    // so the change is not seen.
    there->OnComplete([e, bgName] {
        if (e && e->GraphicManager()) e->GraphicManager()->ChangeBackgroundSprite(bgName);
    });
    auto back = TimeTo(0, duration);
    auto sequence = engine::Tweens::MakeSequence();
    // With duration 0.5 and delay 1 the whole runs 2 seconds: 0.5 to cover, 1 held, 0.5 to
    // uncover.
    sequence->Append(there).AppendInterval(delay).Append(back);
    sequence->SetTarget(this);
    return sequence;
}

}  // namespace Vornex::Scenario
