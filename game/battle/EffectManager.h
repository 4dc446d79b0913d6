// The battle's pool of effect nodes by kind: a free one is shown again, a new one is made
// from the kind's template (or empty when the kind has none), and used ones come back hidden.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/battle/BattleComponent.h"

namespace Tarvik {

class EffectManager : public Vornex::BattleComponent {
    ENGINE_COMPONENT(EffectManager)
public:
    enum class EffectType {
        DeadUnit = 1020,
        DeadEnemy = 1021,
        SpawnUnit = 1030,
        SpawnEnemy = 1031,
        GateUnit = 1040,
        GateEnemy = 1041,
        GetSpirit = 1051,
        DamageBasic = 2010,
        DamageWind = 2110,
        SkillAttackUp = 3130,
    };

    EffectManager() = default;
    EffectManager(const EffectManager&) = delete;

    void SetTemplate(EffectType type, engine::Node* effectTemplate);
    // A hidden effect of that kind under the pool root; the caller shows and places it.
    engine::Node* Dequeue(EffectType type);
    // Back to the pool: under the pool root at (0, 0, 0), hidden.
    void DeleteEffect(engine::Node* effect);
    // The same after that many real seconds, as a task of the pool.
    void DeleteEffect(engine::Node* effect, float seconds);
    // Every effect made of that kind, in creation order.
    std::vector<engine::Node*> Pooled(EffectType type) const;

private:
    engine::Task DeleteEffectLater(engine::Ref<engine::Node> effect, std::uint64_t handOut,
                                   float seconds);

    std::map<EffectType, engine::Ref<engine::Node>> templates;
    std::map<EffectType, std::vector<engine::Ref<engine::Node>>> pools;
    // Effects handed back, by kind, each once; the pool looks no further for a free one.
    std::map<EffectType, std::vector<engine::Ref<engine::Node>>> freeLists;
    std::set<const engine::Node*> freeSet;
    std::map<const engine::Node*, std::pair<EffectType, engine::Ref<engine::Node>>> kinds;
    // Counts each effect's hand-outs: a late return meant for an earlier use leaves it be.
    std::map<const engine::Node*, std::uint64_t> handOuts;
};

}  // namespace Tarvik
