// The master table of CafeStaffSalesPlace rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCafeStaffSalesPlaceEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCafeStaffSalesPlaceRepository final
    : public MasterRepositoryBase<MasterCafeStaffSalesPlaceEntity,
                                  MasterCafeStaffSalesPlaceRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CAFE_STAFF_SALES_PLACE_COLUMNS)

    // The released places of that kind in table order; null when the kind has no place,
    // empty when none of them is released.
    static std::optional<RowList> GetReleacedPlace(CafeStaffSalesType type);
};

}  // namespace Tarvik
