// The master character-element table, read as a character's element list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/master/MasterCharacterElementEntity.h"

namespace Tarvik {

class MasterCharacterElementRepository
    : public Vornex::RepositoryBase<MasterCharacterElementEntity,
                                    MasterCharacterElementRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }
    VORNEX_COLUMN_FINDERS(CharacterId, &MasterCharacterElementEntity::CharacterId)
    // The element type of every row of the character, in table order; empty when none.
    static std::vector<int> GetElementTypeList(std::int64_t characterId) {
        std::vector<int> out;
        for (auto& row : FindAll())
            if (row->CharacterId() == characterId) out.push_back(row->ElementTypeId());
        return out;
    }
};

}  // namespace Tarvik
