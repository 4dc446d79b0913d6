// The master table of EventGacha rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterEventGachaEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterEventGachaRepository final
    : public MasterRepositoryBase<MasterEventGachaEntity, MasterEventGachaRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_EVENT_GACHA_COLUMNS)
};

}  // namespace Tarvik
