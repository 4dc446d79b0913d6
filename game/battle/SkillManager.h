// The battle scene's skill component: chooses and executes the skills of soldiers' attacks
// and gives the skill factor of each hit. This form fires no skill.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/battle/BattleComponent.h"
#include "framework/battle/ISkillDamageValue.h"
#include "game/battle/SkillType.h"
#include "game/data/master/MasterSkillEntity.h"

namespace Tarvik {

class BattleSoldier;

class SkillManager : public Vornex::BattleComponent, public Vornex::ISkillDamageValue {
    ENGINE_COMPONENT(SkillManager)
public:
    SkillManager() = default;
    SkillManager(const SkillManager&) = delete;

    // The skill row when the soldier's skill fires for this attack, else null.
    virtual std::shared_ptr<MasterSkillEntity> ChoiceSkill(std::int64_t characterOrEnemyId,
                                                           BattleSoldier& soldier, bool isPlayer,
                                                           bool isDebug);
    // At the first hit of a skill attack; the executed skill, None without a skill row.
    virtual SkillType ExecuteSkill(std::int64_t characterOrEnemyId, BattleSoldier& soldier,
                                   bool isPlayer);
    float GetSkillDamageValue(bool isPlayerCharacter, Vornex::Soldier& target,
                              int attackCharacterId, const std::string& skillType) override;
};

}  // namespace Tarvik
