/*
 * Leaves the current screens for the title by resetting the common level to the title's
 * configuration.
 */
#include "game/shell/presenter/LevelUtility.h"

#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"

namespace Tarvik {

void LevelUtility::GoTitleLevel() {
    Vornex::LevelManager::ResetCommonLevel(Vornex::LevelConfig::LoadFromResources(kTitle), true);
}

}  // namespace Tarvik
