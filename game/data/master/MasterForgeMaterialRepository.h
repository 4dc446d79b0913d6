// The master table of ForgeMaterial rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterForgeMaterialEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterForgeMaterialRepository final
    : public MasterRepositoryBase<MasterForgeMaterialEntity, MasterForgeMaterialRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_FORGE_MATERIAL_COLUMNS)
};

}  // namespace Tarvik
