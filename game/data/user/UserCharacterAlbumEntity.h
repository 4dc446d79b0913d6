// Rows of the character and enemy albums, the cafe sales and the exploration records.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"
#include "game/shell/core/enums/CharacterType.h"

namespace Tarvik {

// Forward declarations are enough here, as these types appear only inside shared_ptr return types.
// Code that dereferences a result must include the master entity's own header.
class MasterCharacterEntity;
class MasterCharacterProfileEntity;

// The one list of the table's columns, expanded here for the row and again by
// TARVIK_COLUMN_FINDERS in the repository, so a column added here reaches both. The DATE parameter
// goes unused, but each list takes the same three macros so that the same expanders accept it.
#define TARVIK_USER_CHARACTER_ALBUM_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                \
    COL(std::int64_t, userId, UserId)                       \
    COL(CharacterType, typeId, TypeId)                      \
    COL(std::int64_t, characterId, CharacterId)             \
    COL(bool, isSeen, IsSeen)                               \
    KEY(bool, enable, true)

// A row ties a character to its kind and to a seen flag; the repository reads typeId and
// characterId together when it looks for a character of one kind.
class UserCharacterAlbumEntity : public Vornex::EntityBase<UserCharacterAlbumEntity> {
    TARVIK_ROW_COLUMNS(UserCharacterAlbumEntity, TARVIK_USER_CHARACTER_ALBUM_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_ENEMY_ALBUM_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                            \
    COL(std::int64_t, userId, UserId)                   \
    COL(std::int64_t, enemyId, EnemyId)                 \
    COL(std::int64_t, killNum, KillNum)                 \
    COL(bool, isSeen, IsSeen)                           \
    KEY(bool, enable, true)

// An enemy row has no character id of its own: enemyId is itself the key into the master character
// tables, and both joins below use it.
class UserEnemyAlbumEntity : public Vornex::EntityBase<UserEnemyAlbumEntity> {
    TARVIK_ROW_COLUMNS(UserEnemyAlbumEntity, TARVIK_USER_ENEMY_ALBUM_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    // The enemy's master character and profile; null for an unknown id.
    std::shared_ptr<MasterCharacterEntity> MasterCharacter() const;
    // Matched on the profile's character id, not on the profile's own row id.
    std::shared_ptr<MasterCharacterProfileEntity> MasterCharacterProfile() const;
};

#define TARVIK_USER_SALES_COLUMNS(KEY, COL, DATE)   \
    KEY(std::int64_t, id, 0)                        \
    COL(std::int64_t, userId, UserId)               \
    COL(std::int64_t, salesLevel, SalesLevel)       \
    COL(std::int64_t, selectDressId, SelectDressId) \
    KEY(bool, enable, true)

// Only ids and a level are held here; selectDressId is a bare number, and this class offers no
// join for it.
class UserSalesEntity : public Vornex::EntityBase<UserSalesEntity> {
    TARVIK_ROW_COLUMNS(UserSalesEntity, TARVIK_USER_SALES_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_EXPLORE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                        \
    COL(std::int64_t, userId, UserId)               \
    COL(std::int64_t, exploreLevel, ExploreLevel)   \
    COL(std::int64_t, selectDressId, SelectDressId) \
    KEY(bool, enable, false)

// Same shape as the sales row with exploreLevel in place of salesLevel, but its list gives false
// for enable where the other three lists give true.
class UserExploreEntity : public Vornex::EntityBase<UserExploreEntity> {
    TARVIK_ROW_COLUMNS(UserExploreEntity, TARVIK_USER_EXPLORE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

}  // namespace Tarvik
