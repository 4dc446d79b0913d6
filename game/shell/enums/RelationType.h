// What a reward, present, login bonus or shop row refers to, and the master row it names.
#pragma once

#include <memory>

#include "framework/data/IEntity.h"
#include "game/shell/enums/GameEnum.h"

#define TARVIK_RELATION_TYPE_VALUES(X) \
    X(Character, 1)                    \
    X(Item, 2)                         \
    X(Scenario, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(RelationType, TARVIK_RELATION_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(RelationType, TARVIK_RELATION_TYPE_VALUES)

class ExRelationType {
public:
    ExRelationType() = delete;

    // The master character, item or scenario row of that id; null for another type (no table
    // is read then) or when the table has no such row.
    static std::shared_ptr<Vornex::IEntity> RelationMaster(RelationType type, int relationMasterId);
};

}  // namespace Tarvik
