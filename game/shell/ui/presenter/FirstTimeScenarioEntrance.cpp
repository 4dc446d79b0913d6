/*
 * Opens the first-time scenario as a sub level through two functions stored at registration. Both
 * entrances look up their function and the level's config, hand LevelManager a load callback that
 * calls the function with the caller's arguments, and then push the level. If either is missing,
 * nothing is pushed and the caller's continuation runs at once.
 */
#include "game/shell/ui/presenter/FirstTimeScenarioEntrance.h"

#include <atomic>

#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"

namespace Tarvik {

namespace {
// Written once at registration; read on the main thread.
std::atomic<FirstTimeScenarioEntrance::OpenForDraw>& ForDraw() {
    static std::atomic<FirstTimeScenarioEntrance::OpenForDraw> provided{nullptr};
    return provided;
}
std::atomic<FirstTimeScenarioEntrance::OpenWithAction>& WithAction() {
    static std::atomic<FirstTimeScenarioEntrance::OpenWithAction> provided{nullptr};
    return provided;
}
}  // namespace

void FirstTimeScenarioEntrance::Provide(OpenForDraw forDraw, OpenWithAction withAction) {
    ForDraw().store(forDraw);
    WithAction().store(withAction);
}

void FirstTimeScenarioEntrance::PushSubLevel(Character character, Processor processor) {
    OpenForDraw open = ForDraw().load();
    auto config = LevelConfigFor(LevelState::ScenarioFirstTime);
    if (!open || !config) {
        // Moves the processor on here, so the flow that waits for the scenario does not stall.
        if (processor) processor->ChangeToNextState();
        return;
    }
    // Set before the push, so the callback is in place when the view loads; it captures by value
    // because it can outlive this call.
    Vornex::LevelManager::OnViewDidLoad([open, character, processor](Vornex::LevelData& level) {
        return open(level, character, processor);
    });
    Vornex::LevelManager::PushSubLevel(config, true);
}

engine::Task FirstTimeScenarioEntrance::PushSubLevelAsCoroutine(Character character,
                                                                std::function<void()> onComplete) {
    OpenWithAction open = WithAction().load();
    auto config = LevelConfigFor(LevelState::ScenarioFirstTime);
    if (!open || !config) {
        // Runs before the empty task is returned, so the caller sees completion before it awaits.
        if (onComplete) onComplete();
        return {};
    }
    Vornex::LevelManager::OnViewDidLoad([open, character, onComplete](Vornex::LevelData& level) {
        return open(level, character, onComplete);
    });
    return Vornex::LevelManager::PushSubLevelAsCoroutine(config, true);
}

}  // namespace Tarvik
