#include "game/shell/ui/presenter/TutorialBaseEntrance.h"

#include <atomic>

#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

namespace {
// Set once at registration, before any runtime starts; read on the main thread.
std::atomic<TutorialBaseEntrance::Reset> provided{nullptr};
}  // namespace

void TutorialBaseEntrance::Provide(Reset reset) {
    provided.store(reset);
}

void TutorialBaseEntrance::ResetTutorialBaseLevel() {
    if (Reset reset = provided.load()) {
        reset();
        return;
    }
    if (auto config = LevelConfigFor(LevelState::TutorialBase))
        Vornex::LevelManager::ResetLevel(config, true);
}

}  // namespace Tarvik
