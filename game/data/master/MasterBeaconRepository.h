// The master table of Beacon rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterBeaconEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterBeaconRepository final
    : public MasterRepositoryBase<MasterBeaconEntity, MasterBeaconRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_BEACON_COLUMNS)
};

}  // namespace Tarvik
