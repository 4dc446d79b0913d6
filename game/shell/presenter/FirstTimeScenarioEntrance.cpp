#include "game/shell/presenter/FirstTimeScenarioEntrance.h"

#include <atomic>

#include "framework/screens/LevelManager.h"
#include "game/shell/presenter/LevelConfigFor.h"

namespace Tarvik {

namespace {
// Written once at registration; read on the main thread.
std::atomic<FirstTimeScenarioEntrance::Open>& Provided() {
    static std::atomic<FirstTimeScenarioEntrance::Open> provided{nullptr};
    return provided;
}
}  // namespace

void FirstTimeScenarioEntrance::Provide(Open open) {
    Provided().store(open);
}

engine::Task FirstTimeScenarioEntrance::PushSubLevelAsCoroutine(Character character,
                                                                std::function<void()> onComplete) {
    Open open = Provided().load();
    auto config = LevelConfigFor(LevelState::ScenarioFirstTime);
    if (!open || !config) {
        if (onComplete) onComplete();
        return {};
    }
    Vornex::LevelManager::OnViewDidLoad([open, character, onComplete](Vornex::LevelData& level) {
        return open(level, character, onComplete);
    });
    return Vornex::LevelManager::PushSubLevelAsCoroutine(config, true);
}

}  // namespace Tarvik
