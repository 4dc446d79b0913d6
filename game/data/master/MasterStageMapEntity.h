// A row of the master quest map: a point on which stages sit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_STAGE_MAP_COLUMNS(COL, DATE)        \
    COL(std::int32_t, bgID, BgID)                         \
    COL(std::optional<std::string>, placeName, PlaceName) \
    COL(std::int32_t, xPoint, XPoint)                     \
    COL(std::int32_t, yPoint, YPoint)

namespace Tarvik {

class MasterStageMapEntity final : public Vornex::EntityBase<MasterStageMapEntity> {
    TARVIK_MASTER_ROW(MasterStageMapEntity, TARVIK_MASTER_STAGE_MAP_COLUMNS, true)
};

}  // namespace Tarvik
