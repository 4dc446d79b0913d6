/*
 * Registers five component classes with the engine's component registry, one call for each. The
 * calls name the classes as template arguments, so a class added to the list also needs its header
 * included here.
 */
#include "game/battle_screen/BattleScreenTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/BattleSpiritController.h"

namespace Tarvik {

void RegisterBattleScreenTypes() {
    engine::ComponentRegistry::Register<BattleChatPresenter>();
    engine::ComponentRegistry::Register<BattlePresenter>();
    engine::ComponentRegistry::Register<BattleIconController>();
    engine::ComponentRegistry::Register<BattleSlotController>();
    engine::ComponentRegistry::Register<BattleSpiritController>();
}

}  // namespace Tarvik
