// The master enemy table, looked up by id or by the enemy's character.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterEnemyEntity.h"

namespace Tarvik {

class MasterEnemyRepository
    : public Vornex::RepositoryBase<MasterEnemyEntity, MasterEnemyRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
    VORNEX_COLUMN_FINDERS(CharacterId, &MasterEnemyEntity::CharacterId)
};

}  // namespace Tarvik
