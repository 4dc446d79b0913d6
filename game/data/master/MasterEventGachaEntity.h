// A row of the master EventGacha table: a gacha tied to a chapter, with its period.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

// Lists the columns of an event gacha row once, for the row macro here and the finders of its
// table to expand. The two date columns each become a stored text plus a parse cache, and their
// readers return the parsed date. Nothing in the row checks that the start comes before the end.
#define TARVIK_MASTER_EVENT_GACHA_COLUMNS(COL, DATE)          \
    COL(std::int64_t, chapterId, ChapterId)                   \
    COL(std::int64_t, consumeItemId, ConsumeItemId)           \
    COL(std::int32_t, eventGachaNumber, EventGachaNumber)     \
    COL(std::int32_t, typeId, TypeId)                         \
    COL(std::int64_t, masterId, MasterId)                     \
    COL(std::int64_t, eventGachaRewardId, EventGachaRewardId) \
    COL(bool, isLast, IsLast)                                 \
    DATE(startDate, StartDate)                                \
    DATE(endDate, EndDate)

namespace Tarvik {

class MasterEventGachaEntity final : public Vornex::EntityBase<MasterEventGachaEntity> {
    // The class body comes wholly from the column list, so a column is added or removed there.
    TARVIK_MASTER_ROW(MasterEventGachaEntity, TARVIK_MASTER_EVENT_GACHA_COLUMNS, true)
};

}  // namespace Tarvik
