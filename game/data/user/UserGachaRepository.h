// The gacha record tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/user/UserGachaEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

class UserGachaRepository : public UserRepositoryBase<UserGachaEntity, UserGachaRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_GACHA_COLUMNS)
    // The gacha's draw rows, drawn or not; 0 when none.
    static std::int32_t GetRollQty(std::int64_t gachaId);
};

class UserStepupGachaRepository
    : public UserRepositoryBase<UserStepupGachaEntity, UserStepupGachaRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_STEPUP_GACHA_COLUMNS)
    // The step to draw next for a step-up gacha: 1 before any draw.
    static std::int32_t NextStep(std::int64_t gachaId);
};

class UserEventGachaRepository
    : public UserRepositoryBase<UserEventGachaEntity, UserEventGachaRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_EVENT_GACHA_COLUMNS)
};

class UserGachaHistoryRepository
    : public UserRepositoryBase<UserGachaHistoryEntity, UserGachaHistoryRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_GACHA_HISTORY_COLUMNS)
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserGachaEntity, UserGachaRepository)
TARVIK_USER_TABLE_EXTERN(UserStepupGachaEntity, UserStepupGachaRepository)
TARVIK_USER_TABLE_EXTERN(UserEventGachaEntity, UserEventGachaRepository)
TARVIK_USER_TABLE_EXTERN(UserGachaHistoryEntity, UserGachaHistoryRepository)
