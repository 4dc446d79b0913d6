/*
 * Registers the arena's icon and slot components with the engine's component registry through one
 * function, RegisterArenaTypes.
 */
#include "game/arena/ArenaTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/arena/ArenaIconController.h"
#include "game/arena/ArenaSlotController.h"

namespace Tarvik {

void RegisterArenaTypes() {
    engine::ComponentRegistry::Register<ArenaIconController>();
    engine::ComponentRegistry::Register<ArenaSlotController>();
}

}  // namespace Tarvik
