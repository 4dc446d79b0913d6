// The scenario folder's registration: the "Story" screen, the first-time character scene and
// the scenario scene.
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/ScenarioScene.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/FirstTimeScenarioEntrance.h"

TARVIK_REGISTER_FEATURE(scenario) {
    registry.Screen<StoryPresenter>(LevelState::Story, "");
    registry.Screen<FirstTimeScenarioPresenter>(LevelState::ScenarioFirstTime, "ガチャ");
    registry.Scene("TarvikScenario", &BuildScenarioScene);
    registry.OnApply([] {
        FirstTimeScenarioEntrance::Provide([](Vornex::LevelData& level,
                                              FirstTimeScenarioEntrance::Character character,
                                              std::function<void()> onComplete) {
            auto* scene = level.FindPresenter<FirstTimeScenarioPresenter>();
            if (scene) return scene->Initialize(std::move(character), std::move(onComplete));
            if (onComplete) onComplete();
            return engine::Task();
        });
    });
}
