// The compiled template code of user tables, group 1 of 11 (BasicInfo, CharacterAlbum, EnemyAlbum,
// Sales): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserBasicInfoEntity, UserBasicInfoRepository)
TARVIK_USER_TABLE_INSTANCE(UserCharacterAlbumEntity, UserCharacterAlbumRepository)
TARVIK_USER_TABLE_INSTANCE(UserEnemyAlbumEntity, UserEnemyAlbumRepository)
TARVIK_USER_TABLE_INSTANCE(UserSalesEntity, UserSalesRepository)
