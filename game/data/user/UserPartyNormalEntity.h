// The player's normal parties: a number, a spell, a name and ten member slots each.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

class MasterSpellEntity;
class UserCharacterGroupEntity;

// Shared by the account's parties and the party screen's editing copy, so their table JSON
// compares field for field.
#define TARVIK_PARTY_NORMAL_COLUMNS(KEY, COL, DATE)                           \
    KEY(std::int64_t, id, 0)                                                  \
    COL(std::int64_t, userId, UserId)                                         \
    COL(std::int32_t, partyNumber, PartyNumber)                               \
    COL(std::int64_t, spellId, SpellId)                                       \
    COL(std::int64_t, position1CharacterGroupId, Position1CharacterGroupId)   \
    COL(std::int64_t, position2CharacterGroupId, Position2CharacterGroupId)   \
    COL(std::int64_t, position3CharacterGroupId, Position3CharacterGroupId)   \
    COL(std::int64_t, position4CharacterGroupId, Position4CharacterGroupId)   \
    COL(std::int64_t, position5CharacterGroupId, Position5CharacterGroupId)   \
    COL(std::int64_t, position6CharacterGroupId, Position6CharacterGroupId)   \
    COL(std::int64_t, position7CharacterGroupId, Position7CharacterGroupId)   \
    COL(std::int64_t, position8CharacterGroupId, Position8CharacterGroupId)   \
    COL(std::int64_t, position9CharacterGroupId, Position9CharacterGroupId)   \
    COL(std::int64_t, position10CharacterGroupId, Position10CharacterGroupId) \
    COL(std::optional<std::string>, name, Name)                               \
    KEY(bool, enable, true)

// The ten slots of a party row, slot 1 first.
template <class Row>
std::array<std::int64_t Row::*, 10> PartySlotsOf() {
    return {&Row::position1CharacterGroupId, &Row::position2CharacterGroupId,
            &Row::position3CharacterGroupId, &Row::position4CharacterGroupId,
            &Row::position5CharacterGroupId, &Row::position6CharacterGroupId,
            &Row::position7CharacterGroupId, &Row::position8CharacterGroupId,
            &Row::position9CharacterGroupId, &Row::position10CharacterGroupId};
}

class UserPartyNormalEntity : public Vornex::EntityBase<UserPartyNormalEntity> {
    TARVIK_ROW_COLUMNS(UserPartyNormalEntity, TARVIK_PARTY_NORMAL_COLUMNS)
    template <class Row>
    friend std::array<std::int64_t Row::*, 10> PartySlotsOf();

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    void UpdateSpellId(std::int32_t newSpellId) { spellId = newSpellId; }
    // The party's master spell; null for none or a missing row.
    std::shared_ptr<MasterSpellEntity> MasterSpell() const;
    // The id in slot position + 1 for positions 0 to 9; 0 for any other.
    std::int64_t FindCharacterGroupIdByPosition(int position) const;
    // Null for an empty slot or a group the player does not hold.
    std::shared_ptr<UserCharacterGroupEntity> UserCharacterGroup(int position) const;
    std::vector<std::shared_ptr<UserCharacterGroupEntity>> PartyCharacterGroupList() const;
    // True when at least one slot is filled (the name reads the other way; callers rely on it).
    bool IsEmpty() const;
    bool ExistInParty(std::int64_t characterGroupId) const;
};

}  // namespace Tarvik
