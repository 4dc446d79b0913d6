// The owned characters: one row per character with its level and bonus points, and the
// group row that links it to its master character.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

// Declared only, because the entities return these types through shared_ptr; the source file
// includes the master repositories that the joins need.
class MasterCharacterEntity;
class MasterCharacterSkillEntity;
class MasterCharacterCategoryEntity;
class MasterCharacterProfileEntity;
class MasterPlayerAbilityEntity;

// Column list of the owned character, shared by the row class and by the finders of its
// repository. It is the only list in this header that has a DATE column.
#define TARVIK_USER_CHARACTER_COLUMNS(KEY, COL, DATE)   \
    KEY(std::int64_t, id, 0)                            \
    COL(std::int64_t, userId, UserId)                   \
    COL(std::int32_t, level, Level)                     \
    COL(std::int32_t, additionalPoint, AdditionalPoint) \
    DATE(creationDate, CreationDate)                    \
    KEY(bool, enable, true)

// Holds the level and the bonus points but not which character it is; that link is in the group
// row, whose userCharacterId is this row's id.
class UserCharacterEntity : public Vornex::EntityBase<UserCharacterEntity> {
    TARVIK_ROW_COLUMNS(UserCharacterEntity, TARVIK_USER_CHARACTER_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    // Contains colour markup once there are bonus points, so it is meant for display and not for
    // parsing or comparing.
    std::string LevelToString() const;
    std::string NextLevelToString() const;
    std::string NextAddtionalPointToString() const;
};

// There are two different character keys here: userCharacterId names the player's own row,
// characterId the master row. Swapping them still compiles, as both are 64-bit integers.
#define TARVIK_USER_CHARACTER_GROUP_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                \
    COL(std::int64_t, userCharacterId, UserCharacterId)     \
    COL(std::int64_t, characterId, CharacterId)             \
    KEY(bool, enable, true)

// The joins start from one of the two ids: userCharacterId leads to the level and the bonus
// points, characterId to the master data. Each join can come back null by itself, so a master
// character being found does not prove that the owned row exists.
class UserCharacterGroupEntity : public Vornex::EntityBase<UserCharacterGroupEntity> {
    TARVIK_ROW_COLUMNS(UserCharacterGroupEntity, TARVIK_USER_CHARACTER_GROUP_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    std::shared_ptr<UserCharacterEntity> UserCharacter() const;
    std::shared_ptr<MasterCharacterEntity> MasterCharacter() const;
    // 0 without a master character.
    std::int64_t MasterCharacterCategoryId() const;
    // False without a master or an owned character.
    bool IsLevelMax() const;
    // Joins through the master character; null without the row.
    std::shared_ptr<MasterCharacterSkillEntity> MasterCharacterSkill() const;
    // Performs the whole skill lookup and drops the row; a caller that needs the skill anyway can
    // call MasterCharacterSkill and test for null.
    bool HasSkill() const;
    // Null when the master character is missing, or when that character gives no category.
    std::shared_ptr<MasterCharacterCategoryEntity> MasterCharacterCategory() const;
    std::shared_ptr<MasterCharacterProfileEntity> MasterCharacterProfile() const;
};

// Ties a voice to a character by id; characterId is a column of its own, so rows can be found by
// character without first resolving the voice.
#define TARVIK_USER_CHARACTER_VOICE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                \
    COL(std::int64_t, userId, UserId)                       \
    COL(std::int64_t, characterVoiceId, CharacterVoiceId)   \
    COL(std::int64_t, characterId, CharacterId)             \
    KEY(bool, enable, true)

class UserCharacterVoiceEntity : public Vornex::EntityBase<UserCharacterVoiceEntity> {
    TARVIK_ROW_COLUMNS(UserCharacterVoiceEntity, TARVIK_USER_CHARACTER_VOICE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_STORAGE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                        \
    COL(std::int64_t, userId, UserId)               \
    COL(std::int64_t, characterId, CharacterId)     \
    KEY(bool, enable, true)

// A stored character is known only by its master id. It has no level of its own, and what the
// player owns of the same character is found through the group table.
class UserStorageEntity : public Vornex::EntityBase<UserStorageEntity> {
    TARVIK_ROW_COLUMNS(UserStorageEntity, TARVIK_USER_STORAGE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    std::shared_ptr<MasterCharacterEntity> MasterCharacter() const;
    std::shared_ptr<UserCharacterGroupEntity> UserCharacterGroup() const;
    // The player's owned character with the same master id; null when there is no group or when
    // the group's owned row is missing.
    std::shared_ptr<UserCharacterEntity> UserCharacter() const;
    bool IsHeldCharachter() const;
};

// The level belongs to the player, while its cap comes from the master row named by
// masterPlayerAbilityId.
#define TARVIK_USER_PLAYER_ABILITY_COLUMNS(KEY, COL, DATE)          \
    KEY(std::int64_t, id, 0)                                        \
    COL(std::int64_t, userId, UserId)                               \
    COL(std::int64_t, masterPlayerAbilityId, MasterPlayerAbilityId) \
    COL(std::int32_t, level, Level)                                 \
    KEY(bool, enable, true)

class UserPlayerAbilityEntity : public Vornex::EntityBase<UserPlayerAbilityEntity> {
    TARVIK_ROW_COLUMNS(UserPlayerAbilityEntity, TARVIK_USER_PLAYER_ABILITY_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    std::shared_ptr<MasterPlayerAbilityEntity> MasterPlayerAbility() const;
    // At or above the master row's level cap; false without a master row.
    bool IsMaxLevel() const;
};

}  // namespace Tarvik
