// The soldier's presentation helpers on the battle's effect pool: spawn, hit and death
// effects, the spirit effect, damage numbers and the drawing order of effects.
#pragma once

#include "game/battle/EffectManager.h"

namespace engine {
class Node;
}

namespace Vornex {
class BattleManager;
}

namespace Tarvik {

class BattleSoldier;

struct SoldierEffectManager {
    // Plays one attack sound of that type; this form has none.
    static void AttackEffectSelect(int attackEffectType);
    // The hit effect kind of an attack effect type (Basic 1 → DamageBasic … Wind 11).
    static EffectManager::EffectType DamageEffectSelect(int attackEffectType);
    // The number on the soldier: a label node parented to it; a soldier already carrying
    // more than one label loses its oldest first.
    static void DamageLabel(BattleSoldier& soldier, int attackPower);
    static void DeadEffect(BattleSoldier& soldier, Vornex::BattleManager& manager,
                           int orderInLayer);
    static void SpiritEffect(BattleSoldier& soldier, Vornex::BattleManager& manager,
                             int orderInLayer);
    // A pooled effect shown on the soldier's centre point, drawn just above it; null
    // without an effect pool.
    static engine::Node* DequeueEffect(BattleSoldier& soldier, int orderInLayer,
                                       EffectManager::EffectType type);
    static void SetOrderInLayer(engine::Node& effect, int orderInLayer, bool isSpawn);
    static constexpr const char* kDamageLabelName = "ba_damage_label";
};

}  // namespace Tarvik
