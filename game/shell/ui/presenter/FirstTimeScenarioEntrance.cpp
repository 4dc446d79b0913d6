#include "game/shell/ui/presenter/FirstTimeScenarioEntrance.h"

#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/FeatureServices.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

void FirstTimeScenarioEntrance::PushSubLevel(Character character, Processor processor) {
    auto config = LevelConfigFor(LevelState::ScenarioFirstTime);
    if (!FeatureServices::Find<FirstTimeScenarioEntrance>() || !config) {
        if (processor) processor->ChangeToNextState();
        return;
    }
    Vornex::LevelManager::OnViewDidLoad([character, processor](Vornex::LevelData& level) {
        return FeatureServices::Require<FirstTimeScenarioEntrance>().OpenForDraw(level, character,
                                                                                 processor);
    });
    Vornex::LevelManager::PushSubLevel(config, true);
}

engine::Task FirstTimeScenarioEntrance::PushSubLevelAsCoroutine(Character character,
                                                                std::function<void()> onComplete) {
    auto config = LevelConfigFor(LevelState::ScenarioFirstTime);
    if (!FeatureServices::Find<FirstTimeScenarioEntrance>() || !config) {
        if (onComplete) onComplete();
        return {};
    }
    Vornex::LevelManager::OnViewDidLoad([character, onComplete](Vornex::LevelData& level) {
        return FeatureServices::Require<FirstTimeScenarioEntrance>().OpenWithAction(
            level, character, onComplete);
    });
    return Vornex::LevelManager::PushSubLevelAsCoroutine(config, true);
}

}  // namespace Tarvik
