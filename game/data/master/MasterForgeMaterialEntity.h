// A row of the master forge materials: one item that forging a character consumes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterItemEntity.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_FORGE_MATERIAL_COLUMNS(COL, DATE) \
    COL(std::int64_t, characterId, CharacterId)         \
    COL(std::int64_t, materialId, MaterialId)           \
    COL(std::int32_t, quantity, Quantity)

namespace Tarvik {

class MasterForgeMaterialEntity final : public Vornex::EntityBase<MasterForgeMaterialEntity> {
    TARVIK_MASTER_ROW(MasterForgeMaterialEntity, TARVIK_MASTER_FORGE_MATERIAL_COLUMNS, true)

    std::shared_ptr<MasterItemEntity> MasterItem() const;
    // "×" and the quantity.
    std::string QuantityToString() const;
};

}  // namespace Tarvik
