// The master table of ExperienceType rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterExperienceTypeEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterExperienceTypeRepository final
    : public MasterRepositoryBase<MasterExperienceTypeEntity, MasterExperienceTypeRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_EXPERIENCE_TYPE_COLUMNS)
};

}  // namespace Tarvik
