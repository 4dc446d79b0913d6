#include "game/tutorial/TutorialManager.h"

#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"

namespace Tarvik {

void TutorialManager::ResetTutorialBaseLevel() {
    Instance()->StartCoroutine(ResetRoutine());
}

engine::Task TutorialManager::ResetRoutine() {
    co_await Vornex::LevelManager::ResetLevelAsCoroutine(
        Vornex::LevelConfig::LoadFromResources(kTutorialBase), true);
}

}  // namespace Tarvik
