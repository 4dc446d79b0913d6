// A row of the master CafeSalesResultWord table: a word a café sales report line may draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/CafeSaleResultWordType.h"

#define TARVIK_MASTER_CAFE_SALES_RESULT_WORD_COLUMNS(COL, DATE)   \
    COL(::Tarvik::CafeSaleResultWordType, categoryId, CategoryId) \
    COL(std::optional<std::string>, word, Word)

namespace Tarvik {

class MasterCafeSalesResultWordEntity final
    : public Vornex::EntityBase<MasterCafeSalesResultWordEntity> {
    TARVIK_MASTER_ROW(MasterCafeSalesResultWordEntity, TARVIK_MASTER_CAFE_SALES_RESULT_WORD_COLUMNS,
                      true)
};

}  // namespace Tarvik
