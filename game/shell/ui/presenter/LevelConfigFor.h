// The configuration of a screen by its LevelState, so a misspelt screen fails to compile.
#pragma once

#include <memory>

#include "framework/screens/LevelConfig.h"
#include "game/shell/core/enums/LevelState.h"

namespace Tarvik {

// The screen's configuration as the screen stack loads it; null when the screen is unknown.
std::shared_ptr<Vornex::LevelConfig> LevelConfigFor(LevelState state);

}  // namespace Tarvik
