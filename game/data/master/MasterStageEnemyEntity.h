// A row of the master stage enemies: one spawn entry of a stage.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/random/IRandom.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_STAGE_ENEMY_COLUMNS(COL, DATE)                      \
    COL(std::int64_t, stageId, StageId)                                   \
    COL(std::int64_t, enemyId, EnemyId)                                   \
    COL(std::int32_t, totalEnemyPopCount, TotalEnemyPopCount)             \
    COL(std::int32_t, popupStartMsec, PopupStartMsec)                     \
    COL(std::int32_t, repopMinMsec, RepopMinMsec)                         \
    COL(std::int32_t, repopMaxMsec, RepopMaxMsec)                         \
    COL(std::int32_t, conditionEnemyBaseHealth, ConditionEnemyBaseHealth) \
    COL(std::int32_t, conditionEnemyIds, ConditionEnemyIds)               \
    COL(std::int32_t, sortieFrontLine, SortieFrontLine)                   \
    COL(std::int32_t, sortieBackLine, SortieBackLine)                     \
    COL(bool, isShockwave, IsShockwave)                                   \
    COL(std::int32_t, powerRate, PowerRate)                               \
    COL(bool, isBoss, IsBoss)

namespace Tarvik {

class MasterStageEnemyEntity final : public Vornex::EntityBase<MasterStageEnemyEntity> {
    TARVIK_MASTER_ROW(MasterStageEnemyEntity, TARVIK_MASTER_STAGE_ENEMY_COLUMNS, true)

    // The lane of one spawn: sortieBackLine, or a draw in [back, front) when front is above it.
    std::int32_t GetSortieLane(Vornex::IRandom* random = nullptr) const;
};

}  // namespace Tarvik
