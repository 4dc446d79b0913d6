// The compiled template code of user tables, group 3 of 11 (Storage, PlayerAbility, Device,
// Migrate): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserDeviceRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserStorageEntity, UserStorageRepository)
TARVIK_USER_TABLE_INSTANCE(UserPlayerAbilityEntity, UserPlayerAbilityRepository)
TARVIK_USER_TABLE_INSTANCE(UserDeviceEntity, UserDeviceRepository)
TARVIK_USER_TABLE_INSTANCE(UserMigrateEntity, UserMigrateRepository)
