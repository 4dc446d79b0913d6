// The master table of KnockBackType rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterKnockBackTypeEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterKnockBackTypeRepository final
    : public MasterRepositoryBase<MasterKnockBackTypeEntity, MasterKnockBackTypeRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_KNOCK_BACK_TYPE_COLUMNS)
};

}  // namespace Tarvik
