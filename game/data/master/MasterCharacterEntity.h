// A row of the master character table: a character's id, name, rarity, growth and kind.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterCharacterEntity : public Vornex::EntityBase<MasterCharacterEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    const std::string& Name() const { return name; }
    // CharacterRarityType, CharacterGrowthType and CharacterType values.
    std::int32_t RarityId() const { return rarityId; }
    std::int32_t GrowthTypeId() const { return growthTypeId; }
    std::int32_t TypeId() const { return typeId; }
    // The character's category: a party holds at most one character of each.
    std::int64_t CharacterCategoryId() const { return characterCategoryId; }

    static const engine::FieldTable<MasterCharacterEntity>& Fields() {
        static const engine::FieldTable<MasterCharacterEntity> table{
            ENGINE_FIELD(MasterCharacterEntity, id),
            ENGINE_FIELD(MasterCharacterEntity, name),
            ENGINE_FIELD(MasterCharacterEntity, rarityId),
            ENGINE_FIELD(MasterCharacterEntity, growthTypeId),
            ENGINE_FIELD(MasterCharacterEntity, typeId),
            ENGINE_FIELD(MasterCharacterEntity, characterCategoryId),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::string name;
    std::int32_t rarityId = 0;
    std::int32_t growthTypeId = 0;
    std::int32_t typeId = 0;
    std::int64_t characterCategoryId = 0;
};

}  // namespace Tarvik
