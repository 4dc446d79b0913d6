// The battle's pool of effect nodes by kind: the first free (inactive) node of a kind is
// handed out again, a new one is made from the kind's template, and used ones come back
// hidden under the pool root. The pool belongs to its battle scene and goes with it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/battle/BattleComponent.h"
#include "game/battle/SkillType.h"
#include "game/shell/core/enums/AttackEffectType.h"

namespace Tarvik {

class EffectManager : public Vornex::BattleComponent {
    ENGINE_COMPONENT(EffectManager)
public:
    enum class EffectType {
        Rankup = 1010,
        DeadUnit = 1020,
        DeadEnemy = 1021,
        SpawnUnit = 1030,
        SpawnEnemy = 1031,
        GateUnit = 1040,
        GateEnemy = 1041,
        GetSpirit = 1051,
        DamageText = 2000,
        DamageBasic = 2010,
        DamageCut = 2020,
        DamageHit = 2030,
        DamageBow = 2040,
        DamageGun = 2050,
        DamageExprosion = 2060,
        DamageFire = 2070,
        DamageWater = 2080,
        DamageIce = 2090,
        DamageThunder = 2100,
        DamageWind = 2110,
        SkillPinchAttackPower = 3010,
        SkillAttackDown = 3100,
        SkillAttackUp = 3130,
        SkillHeal = 3140,
        SkillClear = 3150,
    };
    static constexpr const char* kPoolRootName = "EffectsPool";
    static constexpr const char* kPrefabPath = "AssetBundle/Battle/Effect/Prefab/";
    static constexpr const char* kDamageTextPath = "DamageLabel/DamageLabel";

    EffectManager() = default;
    EffectManager(const EffectManager&) = delete;

    // Every kind with its resource path, in the pool's order.
    static const std::vector<std::pair<EffectType, std::string>>& TemplatePaths();
    // The templates of every kind from the battle's assets by path, replacing what a
    // previous battle set; the node is the root, far out of view at (1000, 1000, 0). A
    // missing template gives empty nodes of its kind (reported once per kind).
    void Initialize();
    void SetTemplate(EffectType type, engine::Node* effectTemplate);
    // Forgets the templates and the lists; the nodes go with the scene.
    void ClearCache();

    // The first free node of the kind in creation order, else a new one; inactive, under the
    // root: the caller shows and places it, and gives it back through DeleteEffect.
    engine::Node* Dequeue(EffectType type);
    // One more node of the kind, named after its template, hidden under the root.
    engine::Node* Enqueue(EffectType type);
    // Back to the pool: under the root at (0, 0, 0), hidden.
    void DeleteEffect(engine::Node* effect);
    // The same after that many engine seconds, as a task of the pool; nothing once the node
    // was handed out again in between.
    void DeleteEffect(engine::Node* effect, float seconds);
    // Every live node made of that kind, in creation order.
    std::vector<engine::Node*> Pooled(EffectType type) const;
    std::size_t ActiveCount() const;

private:
    engine::Task DeleteEffectLater(engine::Ref<engine::Node> effect, std::uint64_t handOut,
                                   float seconds);
    engine::Node* MakeDamageText();

    struct Slot {
        engine::Ref<engine::Node> node;
        const engine::Node* key = nullptr;
        // Counts the node's hand-outs: a late return meant for an earlier use leaves it be.
        std::uint64_t handOuts = 0;
        bool queued = false;
    };
    // One kind's nodes in creation order. Every node that may be free (new, given back or
    // handed out but not yet shown) has its index once in the min-heap, so a hand-out costs
    // a few heap steps instead of a walk over every node of the kind.
    struct Kind {
        std::vector<Slot> slots;
        std::vector<std::uint32_t> mayBeFree;
        // Destroyed nodes' slots are dropped when the list reaches this size.
        std::size_t compactAt = 64;
    };
    struct Where {
        EffectType type;
        std::uint32_t index;
    };

    // The node's kind and slot index while it is a live node of this pool, else null.
    Kind* KindOf(const engine::Node* node, std::uint32_t& index);
    Slot* SlotOf(const engine::Node* node);
    void MarkMayBeFree(Kind& kind, std::uint32_t index);
    void Compact(EffectType type, Kind& kind);

    std::map<EffectType, engine::Ref<engine::Node>> templateDictionary;
    std::map<EffectType, Kind> poolDictionary;
    std::unordered_map<const engine::Node*, Where> slotOfNode;
    std::set<EffectType> reportedMissing;
    // The picture each effect without a template is drawn with.
    std::map<EffectType, std::string> fallbackRegions;
};

// The hit-effect template of an attack look, and the skill-effect template of a skill type;
// empty for anything else.
struct ExAttackEffectType {
    static std::string ToTemplate(AttackEffectType type);
};
struct ExSkillTypeTemplate {
    static std::string ToTemplate(SkillType type);
};

}  // namespace Tarvik
