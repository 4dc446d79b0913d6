#include "game/battle/SkillManager.h"

namespace Tarvik {

std::shared_ptr<MasterSkillEntity> SkillManager::ChoiceSkill(std::int64_t, BattleSoldier&, bool,
                                                             bool) {
    return nullptr;
}

SkillType SkillManager::ExecuteSkill(std::int64_t, BattleSoldier&, bool) {
    return kNoSkillType;
}

float SkillManager::GetSkillDamageValue(bool, Vornex::Soldier&, int, const std::string&) {
    return 1;
}

}  // namespace Tarvik
