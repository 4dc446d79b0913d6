// The master table of CafeSalesResultFormat rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCafeSalesResultFormatEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCafeSalesResultFormatRepository final
    : public MasterRepositoryBase<MasterCafeSalesResultFormatEntity,
                                  MasterCafeSalesResultFormatRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CAFE_SALES_RESULT_FORMAT_COLUMNS)
};

}  // namespace Tarvik
