// The arena party and arena history tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/user/UserPartyArenaEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

// Adds no queries beyond the column finders; the lookups from slot to character belong to the
// entity.
class UserPartyArenaRepository
    : public UserRepositoryBase<UserPartyArenaEntity, UserPartyArenaRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_PARTY_ARENA_COLUMNS)
};

class UserArenaHistoryRepository
    : public UserRepositoryBase<UserArenaHistoryEntity, UserArenaHistoryRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_ARENA_HISTORY_COLUMNS)
};

}  // namespace Tarvik

// Entity first, repository second, matching the base class arguments; both tables of this header
// are listed.
TARVIK_USER_TABLE_EXTERN(UserPartyArenaEntity, UserPartyArenaRepository)
TARVIK_USER_TABLE_EXTERN(UserArenaHistoryEntity, UserArenaHistoryRepository)
