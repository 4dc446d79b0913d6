// A row of the master CafeStaff table: one level of the café idol.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_CAFE_STAFF_COLUMNS(COL, DATE)   \
    COL(std::int32_t, level, Level)                   \
    COL(std::int32_t, experience, Experience)         \
    COL(std::int32_t, itemCorrection, ItemCorrection) \
    COL(std::int64_t, itemId, ItemId)                 \
    COL(std::int32_t, itemQuantity, ItemQuantity)

namespace Tarvik {

class MasterCafeStaffEntity final : public Vornex::EntityBase<MasterCafeStaffEntity> {
    TARVIK_MASTER_ROW(MasterCafeStaffEntity, TARVIK_MASTER_CAFE_STAFF_COLUMNS, true)
};

}  // namespace Tarvik
