// The kind of a character's or enemy's special skill.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// AttackUp is 13 here but 3 in SpellType, so a raw number has to be cast to the enumeration of its
// own table. Annul (11) and GrantAnnul (12) are separate values, and a test for one misses the
// other.
#define TARVIK_SKILL_TYPE_VALUES(X) \
    X(PinchAttackPower, 1)          \
    X(SpiritPower, 2)               \
    X(GateAttack, 3)                \
    X(SpecialAttack, 4)             \
    X(DamageCut, 5)                 \
    X(Critical, 6)                  \
    X(Blow, 7)                      \
    X(Stop, 8)                      \
    X(Slow, 9)                      \
    X(AttackDown, 10)               \
    X(Annul, 11)                    \
    X(GrantAnnul, 12)               \
    X(AttackUp, 13)                 \
    X(Heal, 14)                     \
    X(Clear, 15)

namespace Tarvik {

TARVIK_GAME_ENUM(SkillType, TARVIK_SKILL_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(SkillType, TARVIK_SKILL_TYPE_VALUES)

}  // namespace Tarvik
