/*
 * Keeps one function pointer that starts the commentary, and pushes the commentary level with a
 * hook that calls it when the level's view has loaded.
 */
#include "game/shell/ui/presenter/TutorialCommentaryEntrance.h"

#include <atomic>

#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

namespace {
// Created on first use, so Provide also works during another file's static initialization.
std::atomic<TutorialCommentaryEntrance::Open>& Slot() {
    static std::atomic<TutorialCommentaryEntrance::Open> open{nullptr};
    return open;
}
}  // namespace

void TutorialCommentaryEntrance::Provide(Open open) {
    Slot().store(open);
}

engine::Task TutorialCommentaryEntrance::Push(int phaseId, ITutorialCommentaryHost* host) {
    Open open = Slot().load();
    auto hook = [open, phaseId, host](Vornex::LevelData& level) -> engine::Task {
        // Without a provider the level is still pushed, but the hook starts no phase.
        return open ? open(level, phaseId, host) : engine::Task();
    };
    auto config = LevelConfigFor(LevelState::TutorialCommentary);
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        Vornex::LevelManager::OnViewDidLoad(hook), config, false);
}

}  // namespace Tarvik
