#include "game/shell/ui/presenter/LevelUtility.h"

#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

void LevelUtility::GoTitleLevel() {
    Vornex::LevelManager::ResetCommonLevel(LevelConfigFor(LevelState::Title), true);
}

}  // namespace Tarvik
