// A row of the master CafeStaffSalesScenario table: a scenario a café sales place may drop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_CAFE_STAFF_SALES_SCENARIO_COLUMNS(COL, DATE)  \
    COL(std::int64_t, cafeStaffSalesPlaceId, CafeStaffSalesPlaceId) \
    COL(std::int64_t, scenarioId, ScenarioId)                       \
    COL(std::int32_t, scenarioDropRate, ScenarioDropRate)

namespace Tarvik {

class MasterCafeStaffSalesScenarioEntity final
    : public Vornex::EntityBase<MasterCafeStaffSalesScenarioEntity> {
    TARVIK_MASTER_ROW(MasterCafeStaffSalesScenarioEntity,
                      TARVIK_MASTER_CAFE_STAFF_SALES_SCENARIO_COLUMNS, true)
};

}  // namespace Tarvik
