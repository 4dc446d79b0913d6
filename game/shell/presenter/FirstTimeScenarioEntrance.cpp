/*
 * Holds one function pointer, set by Provide, and uses it to start the scene when PushSubLevel is
 * called.
 */
#include "game/shell/presenter/FirstTimeScenarioEntrance.h"

#include <atomic>

#include "framework/screens/LevelManager.h"
#include "game/shell/presenter/LevelConfigFor.h"

namespace Tarvik {

namespace {
// A function-local static is built on first use, so Provide works even if it is called while other
// globals are still being set up.
std::atomic<FirstTimeScenarioEntrance::Open>& Provided() {
    static std::atomic<FirstTimeScenarioEntrance::Open> provided{nullptr};
    return provided;
}
}  // namespace

void FirstTimeScenarioEntrance::Provide(Open open) {
    Provided().store(open);
}

void FirstTimeScenarioEntrance::PushSubLevel(
    std::shared_ptr<MasterCharacterEntity> character,
    std::shared_ptr<IFirstTimeScenarioProcessor> processor) {
    Open open = Provided().load();
    if (!open) {
        if (processor) processor->ChangeToNextState();
        return;
    }
    // The hook goes in before the push so that it is there when the level loads.
    Vornex::LevelManager::OnViewDidLoad([open, character, processor](Vornex::LevelData& level) {
        return open(level, character, processor);
    });
    Vornex::LevelManager::PushSubLevel(LevelConfigFor(LevelState::ScenarioFirstTime), true);
}

}  // namespace Tarvik
