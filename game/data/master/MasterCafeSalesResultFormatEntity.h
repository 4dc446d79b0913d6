// A row of the master CafeSalesResultFormat table: a line format of a café sales report and the
// word types filling it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/CafeSaleResultWordType.h"

// The four word types are separate numbered columns, so a format needing a fifth word would need
// another column here. The leading :: makes the enum resolve from the global namespace wherever
// the list is expanded. The format text is optional, so code that fills it has to deal with a row
// that has none.
#define TARVIK_MASTER_CAFE_SALES_RESULT_FORMAT_COLUMNS(COL, DATE)                             \
    COL(std::int64_t, cafeStaffSalesPlaceId, CafeStaffSalesPlaceId)                           \
    COL(bool, isGetReward, IsGetReward)                                                       \
    COL(std::optional<std::string>, format, Format)                                           \
    COL(::Tarvik::CafeSaleResultWordType, cafeSalesResultWordType0, CafeSalesResultWordType0) \
    COL(::Tarvik::CafeSaleResultWordType, cafeSalesResultWordType1, CafeSalesResultWordType1) \
    COL(::Tarvik::CafeSaleResultWordType, cafeSalesResultWordType2, CafeSalesResultWordType2) \
    COL(::Tarvik::CafeSaleResultWordType, cafeSalesResultWordType3, CafeSalesResultWordType3)

namespace Tarvik {

class MasterCafeSalesResultFormatEntity final
    : public Vornex::EntityBase<MasterCafeSalesResultFormatEntity> {
    // The list expands inside the class, which is why the header of the word type enum is included
    // above.
    TARVIK_MASTER_ROW(MasterCafeSalesResultFormatEntity,
                      TARVIK_MASTER_CAFE_SALES_RESULT_FORMAT_COLUMNS, true)
};

}  // namespace Tarvik
