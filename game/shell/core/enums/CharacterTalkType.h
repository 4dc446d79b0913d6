// The situation of a character's battle talk.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The numbers run from 1 to 7, with Debuff (4) before Buff (5); zero is not listed, so a
// zero-initialised value matches no situation.
#define TARVIK_CHARACTER_TALK_TYPE_VALUES(X) \
    X(Sally, 1)                              \
    X(Death, 2)                              \
    X(Skill, 3)                              \
    X(Debuff, 4)                             \
    X(Buff, 5)                               \
    X(Healing, 6)                            \
    X(Spell, 7)

namespace Tarvik {

// Enum and extensions come from the one list above.
TARVIK_GAME_ENUM(CharacterTalkType, TARVIK_CHARACTER_TALK_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CharacterTalkType, TARVIK_CHARACTER_TALK_TYPE_VALUES)

}  // namespace Tarvik
