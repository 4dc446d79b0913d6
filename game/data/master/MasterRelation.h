// The master row a relation (a character, an item or a scenario) points at.
#pragma once

#include <memory>

#include "framework/data/IEntity.h"
#include "game/shell/core/enums/RelationType.h"

namespace Tarvik {

class MasterRelation {
public:
    MasterRelation() = delete;

    // The master character, item or scenario row of that id; null for another type (no table
    // is read then) or when the table has no such row.
    static std::shared_ptr<Vornex::IEntity> RelationMaster(RelationType type, int relationMasterId);
};

}  // namespace Tarvik
