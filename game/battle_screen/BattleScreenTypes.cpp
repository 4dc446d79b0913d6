#include "game/battle_screen/BattleScreenTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattlePresenter.h"

namespace Tarvik {

void RegisterBattleScreenTypes() {
    engine::ComponentRegistry::Register<BattleChatPresenter>();
    engine::ComponentRegistry::Register<BattlePresenter>();
}

}  // namespace Tarvik
