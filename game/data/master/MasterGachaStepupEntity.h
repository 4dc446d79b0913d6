// A row of the master GachaStepup table: one step of a step-up gacha and its price.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_GACHA_STEPUP_COLUMNS(COL, DATE)     \
    COL(std::int64_t, gachaId, GachaId)                   \
    COL(std::int32_t, stepUpCount, StepUpCount)           \
    COL(std::int32_t, price, Price)                       \
    COL(::Tarvik::RelationType, bonusTypeId, BonusTypeId) \
    COL(std::int64_t, bonusId, BonusId)                   \
    COL(std::int32_t, bonusQuantity, BonusQuantity)

namespace Tarvik {

class MasterGachaStepupEntity final : public Vornex::EntityBase<MasterGachaStepupEntity> {
    TARVIK_MASTER_ROW(MasterGachaStepupEntity, TARVIK_MASTER_GACHA_STEPUP_COLUMNS, true)
};

}  // namespace Tarvik
