/*
 * Shows a gate's hit points as a gauge and moves its animation through stages of damage.
 * Initialize has to come first, since it finds the gauge and animator and stores the full hit
 * points that later calls divide by. Damage redraws the gauge and enters a new stage with an
 * effect and a sound, while Recover goes back to the first one. The last requested stage is
 * remembered to keep a stage from being entered twice.
 */
#include "game/battle/BattleGateLifeController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/EffectManager.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {
constexpr const char* kGaugeName = "ba_obj_gate_life_01";
constexpr const char* kFirstState = "Obj_gate_e_01_01";
}  // namespace

void BattleGateLifeController::Initialize(int hp) {
    animator = GetNode()->GetComponentInChildren<engine::Animator>(true);
    gaugeImage = nullptr;
    for (engine::Image* image : GetNode()->GetComponentsInChildren<engine::Image>(true))
        if (image->GetNode()->Name() == kGaugeName) {
            gaugeImage = image;
            break;
        }
    maxHp = hp;
    DrawImage(hp, hp);
}

void BattleGateLifeController::DrawImage(int h, int m) {
    engine::Image* image = gaugeImage.Get();
    if (!image) return;
    // A gate without full hit points has nothing to show.
    const float fill = m > 0 ? static_cast<float>(h) / static_cast<float>(m) : 0.0f;
    image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

// Of 100 hit points, 40 left selects "_02", 20 selects "_03" and 0 selects "_04"; from 50 up only
// the gauge changes.
void BattleGateLifeController::Damage(int hp) {
    DrawImage(hp, maxHp);
    float fill = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
    // Reads back the limited fill, so hit points below zero count as an empty gauge.
    if (engine::Image* image = gaugeImage.Get()) fill = image->FillAmount();
    const char* suffix = nullptr;
    if (fill <= 0)
        suffix = "_04";
    else if (fill < 0.25f)
        suffix = "_03";
    else if (fill < 0.5f)
        suffix = "_02";
    if (!suffix) return;
    engine::Animator* anim = animator.Get();
    if (!anim) return;
    engine::Node* parent = anim->GetNode()->Parent();
    // The state name is built from the name of the animator's parent node, so that node and the
    // animation states must be named alike.
    const std::string state = (parent ? parent->Name() : std::string()) + suffix;
    std::string playing;
    if (anim->LayerCount() > 0) {
        auto clips = anim->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty()) playing = clips.front().clipName;
    }
    // The animator takes a new state at its next update; a second hit in the same frame must
    // not enter the stage again.
    if (playing == state || requestedStage == state) return;
    requestedStage = state;
    PlayDamageEffect();
    anim->Play(state);
}

// Gate types other than 0 and 1 get the basic effect. The sound doesn't depend on an effect
// manager being in the scene.
void BattleGateLifeController::PlayDamageEffect() {
    EffectManager::EffectType type = EffectManager::EffectType::DamageBasic;
    if (gateType == 0) type = EffectManager::EffectType::GateUnit;
    if (gateType == 1) type = EffectManager::EffectType::GateEnemy;
    if (auto* effects = FindInScene<EffectManager>(*GetNode())) {
        engine::Node* effect = effects->Dequeue(type);
        effect->SetActive(true);
        effect->SetParent(GetNode(), false);
        effect->SetLocalPosition({0, 0, -0.01f});
        for (auto* renderer : effect->GetComponentsInChildren<engine::Renderer>(true))
            renderer->sortingOrder = 0;
        effects->DeleteEffect(effect, 1.0f);
    }
    if (auto* sound = SoundManager::ExistingInstance()) sound->Play("se_besedamage_001");
}

void BattleGateLifeController::Recover(int hp) {
    if (engine::Animator* anim = animator.Get()) {
        anim->Rebind();
        anim->Play(kFirstState);
        // Without this, damage that leads to the same stage again after a recovery would be taken
        // for a repeat and skipped.
        requestedStage.clear();
    }
    DrawImage(hp, maxHp);
}

}  // namespace Tarvik
