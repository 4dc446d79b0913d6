#include "game/shell/ui/presenter/TutorialBaseEntrance.h"

#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

void TutorialBaseEntrance::ResetTutorialBaseLevel() {
    if (auto config = LevelConfigFor(LevelState::TutorialBase))
        Vornex::LevelManager::ResetLevel(config, true);
}

}  // namespace Tarvik
