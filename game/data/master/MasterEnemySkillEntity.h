// A row of the master enemy-skill table: which skill an enemy uses and whether it has its own
// motion.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterEnemySkillEntity : public Vornex::EntityBase<MasterEnemySkillEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    std::int64_t EnemyId() const { return enemyId; }
    std::int64_t SkillId() const { return skillId; }
    std::int32_t SkillMotionId() const { return skillMotionId; }

    static const engine::FieldTable<MasterEnemySkillEntity>& Fields() {
        static const engine::FieldTable<MasterEnemySkillEntity> table{
            ENGINE_FIELD(MasterEnemySkillEntity, id),
            ENGINE_FIELD(MasterEnemySkillEntity, enemyId),
            ENGINE_FIELD(MasterEnemySkillEntity, skillId),
            ENGINE_FIELD(MasterEnemySkillEntity, skillMotionId),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t enemyId = 0;
    std::int64_t skillId = 0;
    std::int32_t skillMotionId = 0;
};

}  // namespace Tarvik
