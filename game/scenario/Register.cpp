// The scenario folder's registration: the "Story" screen and the scenario scene.
#include "game/scenario/ScenarioScene.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(scenario) {
    registry.Screen<StoryPresenter>(LevelState::Story, "");
    registry.Scene("TarvikScenario", &BuildScenarioScene);
}
