#include "game/tutorial/TutorialManager.h"

#include "framework/screens/LevelManager.h"
#include "game/shell/presenter/LevelConfigFor.h"

namespace Tarvik {

void TutorialManager::ResetTutorialBaseLevel() {
    Instance()->StartCoroutine(ResetRoutine());
}

engine::Task TutorialManager::ResetRoutine() {
    co_await Vornex::LevelManager::ResetLevelAsCoroutine(LevelConfigFor(LevelState::TutorialBase),
                                                         true);
}

}  // namespace Tarvik
