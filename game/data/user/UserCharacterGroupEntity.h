// A row of the player's character groups: the link of an owned copy to its master character.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterCharacterSkillEntity;
class MasterCharacterCategoryEntity;
class MasterCharacterProfileEntity;

class UserCharacterGroupEntity final : public Vornex::EntityBase<UserCharacterGroupEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    std::int64_t UserCharacterId() const { return userCharacterId; }
    std::int64_t CharacterId() const { return characterId; }

    // Master joins, read anew on every call.
    std::shared_ptr<MasterCharacterSkillEntity> MasterCharacterSkill() const;
    bool HasSkill() const;
    std::shared_ptr<MasterCharacterCategoryEntity> MasterCharacterCategory() const;
    std::shared_ptr<MasterCharacterProfileEntity> MasterCharacterProfile() const;

    static const engine::FieldTable<UserCharacterGroupEntity>& Fields() {
        using E = UserCharacterGroupEntity;
        static const engine::FieldTable<E> table{
            ENGINE_FIELD(E, id), ENGINE_FIELD(E, userCharacterId), ENGINE_FIELD(E, characterId),
            ENGINE_FIELD(E, enable)};
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t userCharacterId = 0;
    std::int64_t characterId = 0;
    bool enable = true;
};

}  // namespace Tarvik
