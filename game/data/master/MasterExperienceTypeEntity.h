// A row of the master experience curves: the experience one level of a curve needs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_EXPERIENCE_TYPE_COLUMNS(COL, DATE)  \
    COL(std::int32_t, experienceTypeId, ExperienceTypeId) \
    COL(std::int32_t, level, Level)                       \
    COL(std::int32_t, requiredExperience, RequiredExperience)

namespace Tarvik {

class MasterExperienceTypeEntity final : public Vornex::EntityBase<MasterExperienceTypeEntity> {
    TARVIK_MASTER_ROW(MasterExperienceTypeEntity, TARVIK_MASTER_EXPERIENCE_TYPE_COLUMNS, true)
};

}  // namespace Tarvik
