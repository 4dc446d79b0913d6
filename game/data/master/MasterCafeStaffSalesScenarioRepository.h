// The master table of CafeStaffSalesScenario rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCafeStaffSalesScenarioEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCafeStaffSalesScenarioRepository final
    : public MasterRepositoryBase<MasterCafeStaffSalesScenarioEntity,
                                  MasterCafeStaffSalesScenarioRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CAFE_STAFF_SALES_SCENARIO_COLUMNS)
};

}  // namespace Tarvik
