// The party screen's editing copy of the normal parties: the same columns as the account's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/JsonValue.h"
#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"
#include "game/data/user/UserPartyNormalEntity.h"

namespace Tarvik {

class MasterSpellEntity;
class UserCharacterGroupEntity;

class TempUserPartyNormalEntity : public Vornex::EntityBase<TempUserPartyNormalEntity> {
    TARVIK_ROW_COLUMNS(TempUserPartyNormalEntity, TARVIK_PARTY_NORMAL_COLUMNS)
    template <class Row>
    friend std::array<std::int64_t Row::*, 10> PartySlotsOf();

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }

    std::vector<std::int64_t> CharacterGroupIds() const;
    // Slot position + 1 for positions 0 to 9; 0 for any other.
    std::int64_t GetCharacterGroupIdByPosition(int position) const;
    std::shared_ptr<UserCharacterGroupEntity> UserCharacterGroupByPosition(int position) const;
    // The copy's master spell; null for none or a missing row.
    std::shared_ptr<MasterSpellEntity> MasterSpell() const;

    void UpdateSpellId(std::int64_t value) { spellId = value; }
    void UpdateName(std::string value) { name = std::move(value); }
    // Ignores a position outside 0 to 9.
    void UpdateUserCharacterGroupByPosition(std::int64_t userCharacterGroupId, int position);
    // Clears the first slot holding a character of the same category as that group.
    void DeleteDuplicationCharacterGroup(std::int64_t userCharacterGroupId);
    void DeleteAllUserCharacterGroup();

    // The row as "PartyList" sends it: "PartyNumber", "CharacterGroupIds" (ten ids, slot 1
    // first), "Name", "SpellId", in that order.
    engine::JsonDict ToRequestForm() const;
};

}  // namespace Tarvik
