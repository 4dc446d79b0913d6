// The tables of owned characters, their groups, voices, storage and player abilities.
#pragma once

#include "framework/ext/DateTime.h"

#include <optional>
#include <vector>

#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

class UserCharacterRepository
    : public UserRepositoryBase<UserCharacterEntity, UserCharacterRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_CHARACTER_COLUMNS)
};

class UserCharacterGroupRepository
    : public UserRepositoryBase<UserCharacterGroupEntity, UserCharacterGroupRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_CHARACTER_GROUP_COLUMNS)

    // Groups by their master character's kind; null when none (a group without a master
    // character is in none of them).
    static std::optional<RowList> FindAllUnit();
    static std::optional<RowList> FindAllArtifact();
    static std::optional<RowList> FindAllFamiliar();
    static std::optional<RowList> FindAllFamiliarAndArtifact();
    static std::optional<RowList> FindAllByCharacterCategoryId(std::int64_t categoryId);
    // The owned group of the evolution pair of the group's master character, or null.
    static EntityPtr FindPairByUserCharacterGroup(
        const UserCharacterGroupEntity* userCharacterGroup);
    // The groups whose profile birthday is the date's month and day; null when none.
    static std::optional<RowList> FindAllBirthdayByDateTime(const Vornex::DateTime& dateTime);
};

class UserCharacterVoiceRepository
    : public UserRepositoryBase<UserCharacterVoiceEntity, UserCharacterVoiceRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_CHARACTER_VOICE_COLUMNS)
};

class UserStorageRepository : public UserRepositoryBase<UserStorageEntity, UserStorageRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_STORAGE_COLUMNS)

    static bool HasNewBatch() { return IsNotEmpty(); }
    // Removes the row (nothing when absent) and saves at once on the main thread, after any
    // reply write of the file still running.
    static void DeleteAndSaveById(std::int64_t storageId);
};

class UserPlayerAbilityRepository
    : public UserRepositoryBase<UserPlayerAbilityEntity, UserPlayerAbilityRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_PLAYER_ABILITY_COLUMNS)

    // Seconds to recover one stamina point: the stamina-recovery ability's value at the
    // player's level in milliseconds, truncated to seconds; 60 without a row.
    static std::int32_t RestRecoverTime();
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserCharacterEntity, UserCharacterRepository)
TARVIK_USER_TABLE_EXTERN(UserCharacterGroupEntity, UserCharacterGroupRepository)
TARVIK_USER_TABLE_EXTERN(UserCharacterVoiceEntity, UserCharacterVoiceRepository)
TARVIK_USER_TABLE_EXTERN(UserStorageEntity, UserStorageRepository)
TARVIK_USER_TABLE_EXTERN(UserPlayerAbilityEntity, UserPlayerAbilityRepository)
