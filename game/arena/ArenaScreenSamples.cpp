/*
 * Plays the way from the arena home into a running battle: it forces the start click, steps the
 * game until the battle has begun, and reports whether the side panel holds icons.
 */
#include "game/arena/ArenaScreenSamples.h"

#include "engine/runtime/Runtime.h"
#include "framework/battle/BattleManager.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/arena/ArenaHomePresenter.h"
#include "game/arena/ArenaSlotController.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::ArenaScreenSamples {

bool StartArenaBattle(engine::Runtime& runtime) {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    auto* home = level ? level->FindPresenter<ArenaHomePresenter>() : nullptr;
    // Without a chosen rival the click would just open a dialog, so this gives up before waiting
    // for a battle that cannot come.
    if (!home || !home->SelectedRival()) return false;
    Vornex::ExTrigger::OnForceClick(home->startButton.Get());
    const bool started = ScreenSampleSteps::StepUntil(
        runtime,
        [&runtime] {
            auto* battle = runtime.FindObjectOfType<Vornex::BattleManager>();
            return ScreenSampleSteps::Shows("Battle") && battle && battle->HasBattleStarted();
        },
        3000);
    if (!started) return false;
    // The rivals come out five seconds in.
    ScreenSampleSteps::StepFrames(runtime, 60 * 8);
    auto* panel = runtime.FindObjectOfType<ArenaSlotController>();
    // A panel can exist without icons, as when no departure was recorded, so its count is tested
    // too.
    return panel && panel->SlotCount() > 0;
}

}  // namespace Tarvik::ArenaScreenSamples
