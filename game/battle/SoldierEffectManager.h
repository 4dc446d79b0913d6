// The soldier's presentation helpers on the battle's effect pool: spawn, hit, rank-up and
// death effects, the spirit flash, damage numbers, and the hit sparks and sounds by look.
#pragma once

#include <string>

#include "game/battle/EffectManager.h"
#include "game/shell/core/enums/AttackEffectType.h"
#include "game/shell/core/enums/AttackStyle.h"
#include "game/sound/SoundNameEnum.h"

namespace engine {
class Node;
}

namespace Vornex {
class BattleManager;
class Soldier;
}  // namespace Vornex

namespace Tarvik {

class BattleSoldier;

struct SoldierEffectManager {
    // The attacker-side sound trio of a look (ranged and elemental looks); false for none.
    static bool AttackSoundOf(int attackEffectType, SoundNameEnum& first);
    // The hit spark of a look and its target-side trio (melee looks and Staff).
    static EffectManager::EffectType SparkOf(int attackEffectType, SoundNameEnum& first,
                                             bool& sounds);

    // Plays the attacker-side hit sound of the look; the soldier gives the runtime and the
    // battle's random source.
    static void AttackEffectSelect(Vornex::Soldier& attacker, int attackEffectType);
    // The hit spark kind of the look; plays its target-side sound on the hit soldier's battle.
    static EffectManager::EffectType DamageEffectSelect(Vornex::Soldier& target,
                                                        int attackEffectType);
    // The number of a hit on the soldier: at most two show, the oldest goes first.
    static void DamageLabel(BattleSoldier& soldier, int attackPower);
    static void DeadEffect(BattleSoldier& soldier, Vornex::BattleManager& manager,
                           int orderInLayer);
    static void SpiritEffect(BattleSoldier& soldier, Vornex::BattleManager& manager,
                             int orderInLayer);
    static void RankUpEffect(Vornex::Soldier& soldier, Vornex::BattleManager& manager);
    // A pooled effect shown on the soldier's centre point, drawn just above it; null
    // without an effect pool.
    static engine::Node* DequeueEffect(BattleSoldier& soldier, int orderInLayer,
                                       EffectManager::EffectType type);
    static void SetOrderInLayer(engine::Node& effect, int orderInLayer, bool isSpawn);
    // The style of a soldier's number: the first skill name of its queued hits, steel body
    // turning all but a critical grey.
    static int DamageStyle(const BattleSoldier& soldier);
    static constexpr const char* kDamageLabelName = "DamageLabel";
    static constexpr const char* kDebugViewName = "BattleSoldierDebugView";
};

struct ExAttackStyle {
    static std::string ToName(AttackStyle style);
};

}  // namespace Tarvik
