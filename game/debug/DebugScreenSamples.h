// The Debug screen's pictures: each developer scene it opens and, in a build for developers,
// the battle maintenance panel open over a running battle.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::DebugScreenSamples {

bool OpenSkeletonChecker(engine::Runtime& runtime);
bool OpenEffectChecker(engine::Runtime& runtime);
bool OpenDesignBattle(engine::Runtime& runtime);
// A quest battle started as the stage detail starts one, the panel placed over it with this
// build's commands and slid in; its debug views and comments switched on.
bool OpenMaintenancePanelOverBattle(engine::Runtime& runtime);

}  // namespace Tarvik::DebugScreenSamples
