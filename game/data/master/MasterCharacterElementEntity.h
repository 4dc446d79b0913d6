// A row of the master character-element table: one element of a character.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterCharacterElementEntity : public Vornex::EntityBase<MasterCharacterElementEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    std::int64_t CharacterId() const { return characterId; }
    std::int32_t ElementTypeId() const { return elementTypeId; }

    static const engine::FieldTable<MasterCharacterElementEntity>& Fields() {
        static const engine::FieldTable<MasterCharacterElementEntity> table{
            ENGINE_FIELD(MasterCharacterElementEntity, id),
            ENGINE_FIELD(MasterCharacterElementEntity, characterId),
            ENGINE_FIELD(MasterCharacterElementEntity, elementTypeId),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t characterId = 0;
    std::int32_t elementTypeId = 0;
};

}  // namespace Tarvik
