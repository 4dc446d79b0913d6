// Whether a character is a unit, an artifact or a familiar.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CHARACTER_TYPE_VALUES(X) \
    X(Unit, 1)                          \
    X(Artifact, 2)                      \
    X(Familiar, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(CharacterType, TARVIK_CHARACTER_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CharacterType, TARVIK_CHARACTER_TYPE_VALUES)

}  // namespace Tarvik
