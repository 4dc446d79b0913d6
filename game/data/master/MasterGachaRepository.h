// The master table of Gacha rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterGachaEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterGachaRepository final
    : public MasterRepositoryBase<MasterGachaEntity, MasterGachaRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_GACHA_COLUMNS)

    // The open gachas but the tutorial's (id 1), in table order, on one clock reading; null
    // when none is open.
    static std::optional<RowList> FindAllOpenGacha();
    // Every gacha not open, the tutorial's included; null when all are open.
    static std::optional<RowList> FindAllNonOpenGacha();
};

}  // namespace Tarvik
