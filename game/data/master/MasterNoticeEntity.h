// A row of the master Notice table: a notice row, never filled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/NewsType.h"

#define TARVIK_MASTER_NOTICE_COLUMNS(COL, DATE)         \
    COL(::Tarvik::NewsType, kind, Kind)                 \
    COL(std::optional<std::string>, title, Title)       \
    COL(std::optional<std::string>, iconName, IconName) \
    COL(std::optional<std::string>, url, Url)           \
    DATE(startDate, StartDate)                          \
    DATE(endDate, EndDate)

namespace Tarvik {

class MasterNoticeEntity final : public Vornex::EntityBase<MasterNoticeEntity> {
    TARVIK_MASTER_ROW(MasterNoticeEntity, TARVIK_MASTER_NOTICE_COLUMNS, true)
};

}  // namespace Tarvik
