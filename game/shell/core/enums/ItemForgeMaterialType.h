// The kinds of forging material; ItemForgeMaterialTypeExtensions holds IsFamiliar, IsNature,
// IsProcessing and IsFire.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_ITEM_FORGE_MATERIAL_TYPE_VALUES(X) \
    X(Familiar, 1)                                \
    X(Nature, 2)                                  \
    X(Processing, 3)                              \
    X(Fire, 9)

namespace Tarvik {

TARVIK_GAME_ENUM(ItemForgeMaterialType, TARVIK_ITEM_FORGE_MATERIAL_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ItemForgeMaterialType, TARVIK_ITEM_FORGE_MATERIAL_TYPE_VALUES)

}  // namespace Tarvik
