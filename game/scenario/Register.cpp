// The scenario folder's registration: the "Story" screen, the first-time character scene and
// the scenario scene.
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/ScenarioScene.h"
#include "game/scenario/ScenarioScreenSamples.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/FirstTimeScenarioEntrance.h"

namespace {
// Passes the processor to the Initialize overload that takes one; the type of the second argument
// picks the overload. If the level has no such presenter, the result is an empty task and the
// processor is not called.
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
    // The callback is moved only on this returning path, so it is still intact for the call below
    // when no scene was found.
    if (scene) return scene->Initialize(std::move(character), std::move(onComplete));
    // Without a scene nobody else would run the callback, so it runs here and the caller still
    // learns that the scene is over.
    if (onComplete) onComplete();
    return engine::Task();
}
}  // namespace

TARVIK_REGISTER_FEATURE(scenario) {
    registry.Screen<StoryPresenter>(LevelState::Story)
        .Main()
        .Sample(&ScenarioScreenSamples::ChooseFirstChapter)
        .Moment("", &ScenarioScreenSamples::PlayToSpokenLine)
        .Moment("choices", &ScenarioScreenSamples::PlayToChoices)
        .Moment("backlog", &ScenarioScreenSamples::OpenBacklog)
        .NotOpenedOverHome(
            "stands in the scenario scene and plays the scenario its start chose; the scenario "
            "tests open it with one");
    registry.Screen<FirstTimeScenarioPresenter>(LevelState::ScenarioFirstTime)
        .Main()
        .Sample(&ScenarioScreenSamples::MeetFirstTimeCharacter)
        .Settle(180);  // its first line typed out
    registry.Scene("TarvikScenario", &BuildScenarioScene);
    // Both openers are handed to the entrance as plain functions, so callers can start the scene
    // through it without including this folder's presenter. The processor version goes first, the
    // callback version second.
    FirstTimeScenarioEntrance::Provide(&OpenFirstTimeScene, &OpenFirstTimeSceneWithAction);
}
