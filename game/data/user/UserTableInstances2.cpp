// The compiled template code of user tables, group 2 of 11 (Explore, Character, CharacterGroup,
// CharacterVoice): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserExploreEntity, UserExploreRepository)
TARVIK_USER_TABLE_INSTANCE(UserCharacterEntity, UserCharacterRepository)
TARVIK_USER_TABLE_INSTANCE(UserCharacterGroupEntity, UserCharacterGroupRepository)
TARVIK_USER_TABLE_INSTANCE(UserCharacterVoiceEntity, UserCharacterVoiceRepository)
