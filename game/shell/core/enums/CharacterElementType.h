// Attributes of characters that skills target; skill rows name them by value name.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The numbers come in blocks, 1 to 10, 101 to 104, 201 to 202 and 9998 to 9999, so don't loop over
// the range or index an array by value. All (9999) stands before Bace (9998), so the rows are not
// in numeric order. Since skill rows use the names, renaming a row here breaks their match.
#define TARVIK_CHARACTER_ELEMENT_TYPE_VALUES(X) \
    X(RedBody, 1)                               \
    X(BlackBody, 2)                             \
    X(GhostBody, 3)                             \
    X(SteelBody, 4)                             \
    X(Ogre, 5)                                  \
    X(LongNosedGoblin, 6)                       \
    X(Fox, 7)                                   \
    X(God, 8)                                   \
    X(Floating, 9)                              \
    X(Huge, 10)                                 \
    X(Weapon, 101)                              \
    X(DarkWeapon, 102)                          \
    X(Diviner, 103)                             \
    X(DemonDestroyer, 104)                      \
    X(Artifact, 201)                            \
    X(Familiar, 202)                            \
    X(All, 9999)                                \
    X(Bace, 9998)

namespace Tarvik {

// Both macros read the one list, so names and numbers are changed only there.
TARVIK_GAME_ENUM(CharacterElementType, TARVIK_CHARACTER_ELEMENT_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CharacterElementType, TARVIK_CHARACTER_ELEMENT_TYPE_VALUES)

}  // namespace Tarvik
