// The master table of CafeStaff rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCafeStaffEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCafeStaffRepository final
    : public MasterRepositoryBase<MasterCafeStaffEntity, MasterCafeStaffRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CAFE_STAFF_COLUMNS)
};

}  // namespace Tarvik
