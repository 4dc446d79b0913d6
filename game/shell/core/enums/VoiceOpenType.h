// When a character voice becomes available.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_VOICE_OPEN_TYPE_VALUES(X) \
    X(DuringGame, 1)                     \
    X(ReleasedLibrary, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(VoiceOpenType, TARVIK_VOICE_OPEN_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(VoiceOpenType, TARVIK_VOICE_OPEN_TYPE_VALUES)

}  // namespace Tarvik
