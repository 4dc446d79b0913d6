// Rows of the arena parties and of the arena battle history.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"
#include "game/shell/core/enums/ArenaType.h"
#include "game/shell/core/enums/CharacterType.h"

namespace Tarvik {

// The single list of an arena party's columns, expanded once for the entity and once for the
// repository's finders. COL takes a type, a field name and an accessor name; KEY takes a type, a
// field name and a value such as 0 or true, and so names no accessor. DATE is not used in this
// list, but the parameter stays because all column lists are expanded with the same three
// arguments. Each line but the last must end in a backslash, and a // comment inside would swallow
// the lines after it.
#define TARVIK_USER_PARTY_ARENA_COLUMNS(KEY, COL, DATE)                     \
    KEY(std::int64_t, id, 0)                                                \
    COL(std::int64_t, userId, UserId)                                       \
    COL(std::int32_t, partyNumber, PartyNumber)                             \
    COL(std::int64_t, position1CharacterGroupId, Position1CharacterGroupId) \
    COL(std::int64_t, position2CharacterGroupId, Position2CharacterGroupId) \
    COL(std::int64_t, position3CharacterGroupId, Position3CharacterGroupId) \
    COL(std::int64_t, position4CharacterGroupId, Position4CharacterGroupId) \
    COL(std::int64_t, position5CharacterGroupId, Position5CharacterGroupId) \
    COL(ArenaType, typeId, TypeId)                                          \
    KEY(bool, enable, true)

// One arena party with five slots. The slots hold ids of the player's character groups, not of
// master characters: CharacterIdList() returns those group ids unchanged, while
// CharacterIdByPositionId() goes on through the owned group to the master character. Positions
// count from 0 and columns from 1, so position 4 reads position5CharacterGroupId and position 5 is
// already out of range.
class UserPartyArenaEntity : public Vornex::EntityBase<UserPartyArenaEntity> {
    // Stands before the public label and is fed by the column list, so a column added there needs
    // no second declaration here. The slot list in CharacterIdList() is written by hand, though,
    // and has to be extended separately.
    TARVIK_ROW_COLUMNS(UserPartyArenaEntity, TARVIK_USER_PARTY_ARENA_COLUMNS)

public:
    // Id() and Enable() are written out because KEY columns carry no accessor name; they answer
    // the base class's virtual calls.
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    // The master character of slot position + 1's owned group, 0 when the slot names no
    // owned group; the fixed fallback id for any other position.
    std::int64_t CharacterIdByPositionId(std::int32_t position) const;
    // The five slots' group ids in slot order, zeros included.
    std::vector<std::int64_t> CharacterIdList() const;
    // Five entries, each CharacterType::Unit, whatever the slots hold; an empty slot is counted
    // too, so the list lines up index for index with CharacterIdList().
    std::vector<CharacterType> CharacterTypeList() const;
};

// One battle per row: the rival, the result, the rank before and after, then five attacking and
// five defending units. Each unit takes three columns in a row (id, level, additional point),
// which makes thirty unit columns. The ids are 64-bit and the other two 32-bit, so keep the types
// apart when adding or copying a group.
#define TARVIK_USER_ARENA_HISTORY_COLUMNS(KEY, COL, DATE)                       \
    KEY(std::int64_t, id, 0)                                                    \
    COL(std::int64_t, rivalUserId, RivalUserId)                                 \
    COL(bool, isWin, IsWin)                                                     \
    COL(std::int64_t, beforeRank, BeforeRank)                                   \
    COL(std::int64_t, afterRank, AfterRank)                                     \
    COL(std::int64_t, attackUnit1, AttackUnit1)                                 \
    COL(std::int32_t, attackUnit1Level, AttackUnit1Level)                       \
    COL(std::int32_t, attackUnit1AdditionalPoint, AttackUnit1AdditionalPoint)   \
    COL(std::int64_t, attackUnit2, AttackUnit2)                                 \
    COL(std::int32_t, attackUnit2Level, AttackUnit2Level)                       \
    COL(std::int32_t, attackUnit2AdditionalPoint, AttackUnit2AdditionalPoint)   \
    COL(std::int64_t, attackUnit3, AttackUnit3)                                 \
    COL(std::int32_t, attackUnit3Level, AttackUnit3Level)                       \
    COL(std::int32_t, attackUnit3AdditionalPoint, AttackUnit3AdditionalPoint)   \
    COL(std::int64_t, attackUnit4, AttackUnit4)                                 \
    COL(std::int32_t, attackUnit4Level, AttackUnit4Level)                       \
    COL(std::int32_t, attackUnit4AdditionalPoint, AttackUnit4AdditionalPoint)   \
    COL(std::int64_t, attackUnit5, AttackUnit5)                                 \
    COL(std::int32_t, attackUnit5Level, AttackUnit5Level)                       \
    COL(std::int32_t, attackUnit5AdditionalPoint, AttackUnit5AdditionalPoint)   \
    COL(std::int64_t, defenceUnit1, DefenceUnit1)                               \
    COL(std::int32_t, defenceUnit1Level, DefenceUnit1Level)                     \
    COL(std::int32_t, defenceUnit1AdditionalPoint, DefenceUnit1AdditionalPoint) \
    COL(std::int64_t, defenceUnit2, DefenceUnit2)                               \
    COL(std::int32_t, defenceUnit2Level, DefenceUnit2Level)                     \
    COL(std::int32_t, defenceUnit2AdditionalPoint, DefenceUnit2AdditionalPoint) \
    COL(std::int64_t, defenceUnit3, DefenceUnit3)                               \
    COL(std::int32_t, defenceUnit3Level, DefenceUnit3Level)                     \
    COL(std::int32_t, defenceUnit3AdditionalPoint, DefenceUnit3AdditionalPoint) \
    COL(std::int64_t, defenceUnit4, DefenceUnit4)                               \
    COL(std::int32_t, defenceUnit4Level, DefenceUnit4Level)                     \
    COL(std::int32_t, defenceUnit4AdditionalPoint, DefenceUnit4AdditionalPoint) \
    COL(std::int64_t, defenceUnit5, DefenceUnit5)                               \
    COL(std::int32_t, defenceUnit5Level, DefenceUnit5Level)                     \
    COL(std::int32_t, defenceUnit5AdditionalPoint, DefenceUnit5AdditionalPoint) \
    KEY(bool, enable, true)

// A plain record with no lookups of its own: levels and points are stored in the row itself, so
// reading them needs no other table.
class UserArenaHistoryEntity : public Vornex::EntityBase<UserArenaHistoryEntity> {
    TARVIK_ROW_COLUMNS(UserArenaHistoryEntity, TARVIK_USER_ARENA_HISTORY_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

}  // namespace Tarvik
