// A row of the master evolution pairs: a character and its evolved form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_CHARACTER_EVOLUTION_COLUMNS(COL, DATE)      \
    COL(std::int64_t, baseCharacterId, BaseCharacterId)           \
    COL(std::int64_t, evolutionCharacterId, EvolutionCharacterId) \
    COL(std::int32_t, evolutionOrder, EvolutionOrder)

namespace Tarvik {

class MasterCharacterEvolutionEntity final
    : public Vornex::EntityBase<MasterCharacterEvolutionEntity> {
    TARVIK_MASTER_ROW(MasterCharacterEvolutionEntity, TARVIK_MASTER_CHARACTER_EVOLUTION_COLUMNS,
                      true)
};

}  // namespace Tarvik
