// The master table of LoginBonus rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterLoginBonusEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterLoginBonusRepository final
    : public MasterRepositoryBase<MasterLoginBonusEntity, MasterLoginBonusRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_LOGIN_BONUS_COLUMNS)
};

}  // namespace Tarvik
