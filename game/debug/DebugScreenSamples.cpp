/*
 * Brings the running game to a chosen developer picture by starting its real flows and stepping
 * frames until the expected state appears. The three scene openers share one helper, which returns
 * to the Debug screen if needed, presses the button and waits for the scene. The maintenance panel
 * takes another path: it starts a battle and lays the panel over it. Each wait has a limit, and a
 * wait that fails makes the function return false.
 */
#include "game/debug/DebugScreenSamples.h"

#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "framework/battle/BattleManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/debug/DebugPresenter.h"
#include "game/debug/DeveloperScenes.h"
#include "game/debug/DeveloperTools.h"
#include "game/debug/MaintenanceCommands.h"
#include "game/debug/MaintenancePanelController.h"
#include "game/shell/ui/presenter/BattleEntrance.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::DebugScreenSamples {

namespace {

bool IsActive(engine::Runtime& runtime, const std::string& scene) {
    engine::Scene* active = runtime.ActiveScene();
    // Without an active scene the answer is false, so a wait simply goes on.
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
        // Coming back enables the Debug screen again, which restarts its loops; these frames let
        // them get back to waiting for a click before one is sent.
        ScreenSampleSteps::StepFrames(runtime, 5);
    }
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    auto* screen = level ? level->FindPresenter<DebugPresenter>() : nullptr;
    // Only the forefront level is searched, so this fails when another screen lies on top or no
    // level exists.
    if (!screen) return false;
    // The member pointer picks the button out of the presenter found just now, so one helper
    // serves all three scenes.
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

bool OpenMaintenancePanelOverBattle(engine::Runtime& runtime) {
    if (DeveloperScenes::Running(runtime)) {
        Vornex::LevelManager::Get().StartCoroutine(DeveloperScenes::Back());
        if (!ScreenSampleSteps::StepUntil(
                runtime, [] { return ScreenSampleSteps::Shows("Debug"); }, 900))
            return false;
    }
    // The first stage with the first party, the bot off: the player's units wait at the gate.
    constexpr std::int64_t kStage = 101;
    // Both calls write to the local repositories before BattleEntrance::Open runs. The party
    // number saved here replaces the one last selected.
    LocalUserRepository::SaveLastSelectPartyNumber(1);
    LocalBattleRepository::SaveStartBattleInfomation(kStage, 1, false, false, false, false);
    engine::Node* tasks = engine::Node::Create("MaintenanceSampleTasks");
    // The coroutine belongs to this node, so the node has to outlive any scene change made while
    // the battle opens.
    engine::DontDestroyOnLoad(tasks);
    engine::TaskHandle open = tasks->AddComponent<ScreenSampleSteps::SampleTasks>()->StartCoroutine(
        BattleEntrance::Open());
    const bool started = ScreenSampleSteps::StepUntil(
        runtime,
        [&] {
            auto* battle = runtime.FindObjectOfType<Vornex::BattleManager>();
            // Both conditions are needed: the opening task must have ended, and a BattleManager
            // must exist that reports its battle as started.
            return open.IsDone() && battle && battle->HasBattleStarted();
        },
        1800);
    // Done before the result is tested, so the helper node goes away after a failed start as well.
    engine::Destroy(tasks);
    if (!started) return false;
    // A few seconds in, so the field holds soldiers for the figures and debug views.
    ScreenSampleSteps::StepFrames(runtime, 300);
    auto layout = engine::Resources::Load<engine::LayoutAsset>("Maintenance/MaintenancePanel");
    if (!layout) return false;
    engine::Node* root = layout->Instantiate(nullptr);
    root->SetActive(true);
    auto* panel = root->AddComponent<MaintenancePanelController>();
    // The command set is picked at compile time by kCompiledIn, and it is assigned before the
    // panel's button is pressed.
    panel->commands = DeveloperCommands<DeveloperTools::kCompiledIn>();
    ScreenSampleSteps::StepFrames(runtime, 2);
    Vornex::ExTrigger::OnForceClick(panel->panelButton.Get());
    if (!ScreenSampleSteps::StepUntil(
            runtime, [panel] { return panel->Visible(); }, 120))
        return false;
    // The slide eases in a little each frame.
    ScreenSampleSteps::StepFrames(runtime, 90);
    return true;
}

}  // namespace Tarvik::DebugScreenSamples
