// The album, sales and exploration tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/user/UserCharacterAlbumEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

class UserCharacterAlbumRepository
    : public UserRepositoryBase<UserCharacterAlbumEntity, UserCharacterAlbumRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_CHARACTER_ALBUM_COLUMNS)
    // A character of that kind the album holds and the player has looked at.
    static bool IsSeen(CharacterType type, std::int64_t characterId);
    // The first row of the character is marked seen.
    static bool IsSeenByCharacterId(std::int64_t characterId);
    // Rows whose master character is a familiar or an artifact, in table order; never null.
    static RowList FindAllByFamiliarAndArtifact();
};

class UserEnemyAlbumRepository
    : public UserRepositoryBase<UserEnemyAlbumEntity, UserEnemyAlbumRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_ENEMY_ALBUM_COLUMNS)
    static bool IsSeen(std::int64_t enemyId);
    static bool IsSeenByCharacterId(std::int64_t characterId) { return IsSeen(characterId); }
};

class UserSalesRepository : public UserRepositoryBase<UserSalesEntity, UserSalesRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_SALES_COLUMNS)
};

class UserExploreRepository : public UserRepositoryBase<UserExploreEntity, UserExploreRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_EXPLORE_COLUMNS)
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserCharacterAlbumEntity, UserCharacterAlbumRepository)
TARVIK_USER_TABLE_EXTERN(UserEnemyAlbumEntity, UserEnemyAlbumRepository)
TARVIK_USER_TABLE_EXTERN(UserSalesEntity, UserSalesRepository)
TARVIK_USER_TABLE_EXTERN(UserExploreEntity, UserExploreRepository)
