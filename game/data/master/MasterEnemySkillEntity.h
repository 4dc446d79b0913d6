// A row of the master enemy skills: the skill of an enemy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_ENEMY_SKILL_COLUMNS(COL, DATE) \
    COL(std::int64_t, enemyId, EnemyId)              \
    COL(std::int64_t, skillId, SkillId)              \
    COL(std::int32_t, skillMotionId, SkillMotionId)

namespace Tarvik {

class MasterEnemySkillEntity final : public Vornex::EntityBase<MasterEnemySkillEntity> {
    TARVIK_MASTER_ROW(MasterEnemySkillEntity, TARVIK_MASTER_ENEMY_SKILL_COLUMNS, true)
};

}  // namespace Tarvik
