// The engine scenes of the client; each value's name is the scene's name.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_SCENE_ENUM_VALUES(X) \
    X(TarvikBoot, 0)                \
    X(TarvikMain, 1)                \
    X(TarvikBattle, 2)              \
    X(TarvikArena, 3)               \
    X(TarvikScenario, 4)

namespace Tarvik {

TARVIK_GAME_ENUM(SceneEnum, TARVIK_SCENE_ENUM_VALUES)

}  // namespace Tarvik
