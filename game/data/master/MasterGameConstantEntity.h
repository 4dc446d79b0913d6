// A row of the master GameConstant table: a named tuning value of the game, kept as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_GAME_CONSTANT_COLUMNS(COL, DATE) \
    COL(std::optional<std::string>, key, Key)          \
    COL(std::optional<std::string>, value, Value)

namespace Tarvik {

class MasterGameConstantEntity final : public Vornex::EntityBase<MasterGameConstantEntity> {
    TARVIK_MASTER_ROW(MasterGameConstantEntity, TARVIK_MASTER_GAME_CONSTANT_COLUMNS, true)
};

}  // namespace Tarvik
