// The battle scene's skill component: chooses the skill of a soldier's attack (the chance
// roll, then the type's test), runs its effects at the hit, and gives the factor of each hit.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/battle/BattleComponent.h"
#include "framework/battle/ISkillDamageValue.h"
#include "game/battle/EffectManager.h"
#include "game/battle/SkillType.h"
#include "game/data/master/MasterSkillEntity.h"
#include "game/shell/core/enums/CharacterElementType.h"

namespace Vornex {
class BattleManager;
class Soldier;
}  // namespace Vornex

namespace Tarvik {

class BattleSoldier;

class SkillManager : public Vornex::BattleComponent, public Vornex::ISkillDamageValue {
    ENGINE_COMPONENT(SkillManager)
public:
    SkillManager() = default;
    SkillManager(const SkillManager&) = delete;

    // Makes this the battle's hit-factor source; the battle holds it by reference only.
    void BindTo(Vornex::BattleManager& battle);

    // The skill row when the soldier's skill fires for this attack, else null. A fired skill
    // sets the attack's interval and adds its one-attack factor.
    virtual std::shared_ptr<MasterSkillEntity> ChoiceSkill(std::int64_t characterOrEnemyId,
                                                           BattleSoldier& soldier, bool isPlayer,
                                                           bool isDebug);
    // At the first hit of a skill attack: the caster's effects; the skill's type, none
    // without a skill row.
    virtual SkillType ExecuteSkill(std::int64_t characterOrEnemyId, BattleSoldier& soldier,
                                   bool isPlayer);
    float GetSkillDamageValue(bool isPlayerCharacter, Vornex::Soldier& target,
                              int attackCharacterId, const std::string& skillType) override;

    // ---- choice and targeting ----
    bool CheckRange(const Vornex::Soldier& caster, const Vornex::Soldier& target) const;
    std::vector<Vornex::Soldier*> CreateTargetSoldierListWithinRange(const std::string& elementIds,
                                                                     std::string_view tag,
                                                                     BattleSoldier& caster);
    std::vector<BattleSoldier*> CreateTargetBattleSoldierListWithinRange(
        const std::string& elementIds, std::string_view tag, BattleSoldier& caster);
    bool CheckGateWithinRange(std::string_view tag, BattleSoldier& caster);
    // The elements of a comma list by name or number, order and repeats kept; a piece that is
    // neither is left out (and marked in unreadable when given).
    static std::vector<CharacterElementType> CreateElementList(const std::string& text,
                                                               bool* unreadable = nullptr);
    // A draw in [0, 100) from the battle's source below percent.
    bool ProbabilityJudgment(int percent);
    // A pooled skill effect on the soldier, given back after that many engine seconds.
    void PlayEffect(BattleSoldier& target, EffectManager::EffectType type, float seconds);

    // ---- hit and target effects ----
    void PinchAttackPowerExecute(BattleSoldier& caster, const MasterSkillEntity& skill);
    void SpiritPowerExecute(BattleSoldier& caster, const MasterSkillEntity& skill,
                            std::string_view targetSide);
    void AttackUpExecute(BattleSoldier& caster, const MasterSkillEntity& skill);
    void HealExecute(BattleSoldier& caster, const MasterSkillEntity& skill);
    void BlowExecute(const MasterSkillEntity& skill, BattleSoldier& target);
    void StopExecute(const MasterSkillEntity& skill, BattleSoldier& target);
    void SlowExecute(const MasterSkillEntity& skill, BattleSoldier& target);
    void AttackDownExecute(const MasterSkillEntity& skill, BattleSoldier& target);
    std::shared_ptr<MasterSkillEntity> CheckTargetSkill(bool isPlayerCharacter,
                                                        Vornex::Soldier& target,
                                                        int attackCharacterId);
    std::shared_ptr<MasterSkillEntity> CheckAttackSkill(bool isPlayerCharacter,
                                                        Vornex::Soldier& target,
                                                        int attackCharacterId,
                                                        const std::string& skillType);

    const std::vector<float>& ValueList() const { return valueList; }

    static constexpr float kSlowFactor = 0.25f;

protected:
    // Binds to the scene's battle when that battle has no factor source yet.
    void Awake() override;

private:
    // A soldier held across a wait: acted on only while it is still that sortie.
    struct Held {
        engine::Ref<BattleSoldier> soldier;
        std::uint64_t sortie = 0;
        BattleSoldier* Live() const;
    };
    static Held Hold(BattleSoldier& soldier);

    Vornex::BattleManager* BattleOf(const Vornex::Soldier& soldier) const;
    std::shared_ptr<MasterSkillEntity> LookUpSkill(std::int64_t id, bool isPlayer);
    std::vector<CharacterElementType> Elements(const MasterSkillEntity& skill);
    // Every BattleSoldier under the field in hierarchy order, the two bases left out.
    std::vector<BattleSoldier*> FieldSoldiers() const;
    // Same side as the caster and within its reach, the caster included.
    std::vector<BattleSoldier*> AlliesInReach(BattleSoldier& caster);
    std::vector<BattleSoldier*> AllyTest(BattleSoldier& caster, const MasterSkillEntity& skill,
                                         bool dropAttackUp);
    void TrimToTargetCount(std::vector<BattleSoldier*>& allies, const BattleSoldier& caster,
                           int count) const;
    float DurationSeconds(int milliseconds, float floorScale) const;
    EffectManager* Effects();

    engine::Task FactorTask(SkillType type, std::vector<Held> soldiers, float factor,
                            float seconds);
    engine::Task BlowTask(Held target);
    engine::Task StopTask(Held target, float seconds);
    engine::Task SlowTask(Held target, float seconds);

    engine::Ref<Vornex::BattleManager> battleManager;
    engine::Ref<EffectManager> effectManager;
    std::shared_ptr<MasterSkillEntity> masterSkill;
    engine::Ref<BattleSoldier> healSoldier;
    std::vector<float> valueList;
    std::set<std::int64_t> reportedSkills;
};

}  // namespace Tarvik
