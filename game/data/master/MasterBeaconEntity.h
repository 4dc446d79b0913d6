// A row of the master Beacon table: a beacon the game reacts to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_BEACON_COLUMNS(COL, DATE) \
    COL(std::int32_t, unitId, UnitId)           \
    COL(std::optional<std::string>, name, Name)

namespace Tarvik {

class MasterBeaconEntity final : public Vornex::EntityBase<MasterBeaconEntity> {
    TARVIK_MASTER_ROW(MasterBeaconEntity, TARVIK_MASTER_BEACON_COLUMNS, true)
};

}  // namespace Tarvik
