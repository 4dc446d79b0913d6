// The hit effect of an attack.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The numbers run from 1 to 20 and each is written out, so rows can move without changing a value.
// Zero is not listed: a zero-initialised effect matches no row, and a table indexed directly by
// the value needs 21 slots.
#define TARVIK_ATTACK_EFFECT_TYPE_VALUES(X) \
    X(Basic, 1)                             \
    X(Katana, 2)                            \
    X(Knife, 3)                             \
    X(Halberd, 4)                           \
    X(Hammer, 5)                            \
    X(Punch, 6)                             \
    X(Wood, 7)                              \
    X(Steel, 8)                             \
    X(Bow, 9)                               \
    X(Gun, 10)                              \
    X(Explosion, 11)                        \
    X(Beam, 12)                             \
    X(Fire, 13)                             \
    X(Water, 14)                            \
    X(Ice, 15)                              \
    X(Thunder, 16)                          \
    X(Wind, 17)                             \
    X(Mucus, 18)                            \
    X(Staff, 19)                            \
    X(Smoke, 20)

namespace Tarvik {

// Both macros must be given the same list, or the enum and its extensions would disagree on the
// effects.
TARVIK_GAME_ENUM(AttackEffectType, TARVIK_ATTACK_EFFECT_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(AttackEffectType, TARVIK_ATTACK_EFFECT_TYPE_VALUES)

}  // namespace Tarvik
