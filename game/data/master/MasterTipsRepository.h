// The master table of Tips rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterTipsEntity.h"

namespace Tarvik {

class MasterTipsRepository final
    : public MasterRepositoryBase<MasterTipsEntity, MasterTipsRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_TIPS_COLUMNS)

    // The open tips in table order, on one clock reading; null when none is open.
    static std::optional<RowList> FindAllOpenTips();
};

}  // namespace Tarvik
