#include "game/shell/ui/presenter/TutorialCommentaryEntrance.h"

#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/shell/ui/presenter/FeatureServices.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

engine::Task TutorialCommentaryEntrance::Push(int phaseId, ITutorialCommentaryHost* host) {
    // The tutorial folder provides the commentary; without it the pop-up stands empty.
    auto hook = [phaseId, host](Vornex::LevelData& level) -> engine::Task {
        auto* entrance = FeatureServices::Find<TutorialCommentaryEntrance>();
        return entrance ? entrance->Open(level, phaseId, host) : engine::Task();
    };
    auto config = LevelConfigFor(LevelState::TutorialCommentary);
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        Vornex::LevelManager::OnViewDidLoad(hook), config, false);
}

}  // namespace Tarvik
