// A row of the master character categories: the name a character is shown under.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_CHARACTER_CATEGORY_COLUMNS(COL, DATE) \
    COL(std::optional<std::string>, name, Name)             \
    COL(std::optional<std::string>, phonetic, Phonetic)

namespace Tarvik {

class MasterCharacterCategoryEntity final
    : public Vornex::EntityBase<MasterCharacterCategoryEntity> {
    TARVIK_MASTER_ROW(MasterCharacterCategoryEntity, TARVIK_MASTER_CHARACTER_CATEGORY_COLUMNS, true)
};

}  // namespace Tarvik
