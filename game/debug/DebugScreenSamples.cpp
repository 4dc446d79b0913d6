#include "game/debug/DebugScreenSamples.h"

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/debug/DebugPresenter.h"
#include "game/debug/DeveloperScenes.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::DebugScreenSamples {

namespace {

bool IsActive(engine::Runtime& runtime, const std::string& scene) {
    engine::Scene* active = runtime.ActiveScene();
    return active && active->Name() == scene;
}

// Back on the Debug screen if a scene runs, then its button, as a developer presses it.
bool Open(engine::Runtime& runtime, engine::Ref<engine::Button> DebugPresenter::*button,
          const std::string& scene) {
    if (DeveloperScenes::Running(runtime)) {
        Vornex::LevelManager::Get().StartCoroutine(DeveloperScenes::Back());
        if (!ScreenSampleSteps::StepUntil(
                runtime, [] { return ScreenSampleSteps::Shows("Debug"); }, 900))
            return false;
        ScreenSampleSteps::StepFrames(runtime, 5);
    }
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    auto* screen = level ? level->FindPresenter<DebugPresenter>() : nullptr;
    if (!screen) return false;
    Vornex::ExTrigger::OnForceClick((screen->*button).Get());
    if (!ScreenSampleSteps::StepUntil(
            runtime, [&] { return IsActive(runtime, scene); }, 900))
        return false;
    ScreenSampleSteps::StepFrames(runtime, 30);
    return true;
}

}  // namespace

bool OpenSkeletonChecker(engine::Runtime& runtime) {
    return Open(runtime, &DebugPresenter::skeletonCheckerButton, "SkeletonAnimationChecker");
}
bool OpenEffectChecker(engine::Runtime& runtime) {
    return Open(runtime, &DebugPresenter::effectCheckerButton, "EffectChecker");
}
bool OpenDesignBattle(engine::Runtime& runtime) {
    return Open(runtime, &DebugPresenter::designBattleButton, "DesignTarvikBattle");
}

}  // namespace Tarvik::DebugScreenSamples
