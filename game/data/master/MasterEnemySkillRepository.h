// The master enemy-skill table, looked up by enemy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterEnemySkillEntity.h"

namespace Tarvik {

// Finds skill rows by the enemy that owns them, on top of the lookups of the shared base.
class MasterEnemySkillRepository
    : public Vornex::RepositoryBase<MasterEnemySkillEntity, MasterEnemySkillRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
    // Nothing here makes enemyId unique, so use FindAllByEnemyId when an enemy may have several
    // skills.
    VORNEX_COLUMN_FINDERS(EnemyId, &MasterEnemySkillEntity::EnemyId)
};

}  // namespace Tarvik
