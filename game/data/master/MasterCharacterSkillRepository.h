// The master character-skill table, looked up by character.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterCharacterSkillEntity.h"

namespace Tarvik {

// Derives from the framework's repository base directly, so it declares its own save location and
// names its one searchable column.
class MasterCharacterSkillRepository
    : public Vornex::RepositoryBase<MasterCharacterSkillEntity, MasterCharacterSkillRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
    // Passes the getter because the field itself is private to the entity.
    VORNEX_COLUMN_FINDERS(CharacterId, &MasterCharacterSkillEntity::CharacterId)
};

}  // namespace Tarvik
