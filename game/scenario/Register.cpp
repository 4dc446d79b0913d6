// The scenario folder's registration: the "Story" screen, the first-time character scene and
// the scenario scene.
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/ScenarioScene.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/FirstTimeScenarioEntrance.h"

namespace {
engine::Task OpenFirstTimeScene(Vornex::LevelData& level,
                                std::shared_ptr<Tarvik::MasterCharacterEntity> character,
                                std::shared_ptr<Tarvik::IFirstTimeScenarioProcessor> processor) {
    auto* scene = level.FindPresenter<Tarvik::FirstTimeScenarioPresenter>();
    return scene ? scene->Initialize(std::move(character), std::move(processor)) : engine::Task();
}

engine::Task OpenFirstTimeSceneWithAction(Vornex::LevelData& level,
                                          std::shared_ptr<Tarvik::MasterCharacterEntity> character,
                                          std::function<void()> onComplete) {
    auto* scene = level.FindPresenter<Tarvik::FirstTimeScenarioPresenter>();
    if (scene) return scene->Initialize(std::move(character), std::move(onComplete));
    if (onComplete) onComplete();
    return engine::Task();
}
}  // namespace

TARVIK_REGISTER_FEATURE(scenario) {
    registry.Screen<StoryPresenter>(LevelState::Story, "");
    registry.Screen<FirstTimeScenarioPresenter>(LevelState::ScenarioFirstTime, "ガチャ");
    registry.Scene("TarvikScenario", &BuildScenarioScene);
    FirstTimeScenarioEntrance::Provide(&OpenFirstTimeScene, &OpenFirstTimeSceneWithAction);
}
