// A row of the master GachaSetup table: a step row of the second step table, never filled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_GACHA_SETUP_COLUMNS(COL, DATE)      \
    COL(std::int64_t, gachaId, GachaId)                   \
    COL(std::int32_t, stepUpCount, StepUpCount)           \
    COL(std::int32_t, price, Price)                       \
    COL(::Tarvik::RelationType, bonusTypeId, BonusTypeId) \
    COL(std::int64_t, bonusId, BonusId)                   \
    COL(std::int32_t, bonusQuantity, BonusQuantity)

namespace Tarvik {

class MasterGachaSetupEntity final : public Vornex::EntityBase<MasterGachaSetupEntity> {
    TARVIK_MASTER_ROW(MasterGachaSetupEntity, TARVIK_MASTER_GACHA_SETUP_COLUMNS, true)
};

}  // namespace Tarvik
