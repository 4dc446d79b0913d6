// The master table of CafeSalesResultWord rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCafeSalesResultWordEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCafeSalesResultWordRepository final
    : public MasterRepositoryBase<MasterCafeSalesResultWordEntity,
                                  MasterCafeSalesResultWordRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CAFE_SALES_RESULT_WORD_COLUMNS)
};

}  // namespace Tarvik
