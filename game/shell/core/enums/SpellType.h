// The kind of a party spell.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The numbers are not bit flags: Damage (1) and KnockBack (2) would combine to 3, which is
// AttackUp. DamageKnockBack is a value of its own, 11, so a test for Damage alone is false for it.
#define TARVIK_SPELL_TYPE_VALUES(X) \
    X(Damage, 1)                    \
    X(KnockBack, 2)                 \
    X(AttackUp, 3)                  \
    X(Recovery, 4)                  \
    X(MoveSpeedUp, 5)               \
    X(Invincible, 6)                \
    X(SpiritUp, 7)                  \
    X(RankUpUnit, 8)                \
    X(GoBackBase, 9)                \
    X(Wall, 10)                     \
    X(DamageKnockBack, 11)

namespace Tarvik {

TARVIK_GAME_ENUM(SpellType, TARVIK_SPELL_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(SpellType, TARVIK_SPELL_TYPE_VALUES)

}  // namespace Tarvik
