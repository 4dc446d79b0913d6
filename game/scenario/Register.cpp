// The scenario folder's registration, in the form every feature folder has.
#if __has_include("game/shell/presenter/FeatureRegistry.h")
#include "game/scenario/ScenarioScene.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"

void Tarvik::RegisterFeature_scenario(Tarvik::FeatureRegistry& registry) {
    registry.Screen<StoryPresenter>(LevelState::Story, "");
}
#endif
