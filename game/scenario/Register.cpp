// The scenario folder's registration: the "Story" screen, the first-time character scene and
// the scenario scene.
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/ScenarioScene.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(scenario) {
    registry.Screen<StoryPresenter>(LevelState::Story, "");
    registry.Screen<FirstTimeScenarioPresenter>(LevelState::ScenarioFirstTime, "ガチャ");
    registry.Scene("TarvikScenario", &BuildScenarioScene);
}
