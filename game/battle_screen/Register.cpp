// The battle screen folder's registration: its components and the "Battle" level.
#include "game/battle_screen/BattleScreenTypes.h"

#if __has_include("game/shell/presenter/FeatureRegistry.h")
#include "game/battle_screen/BattlePresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"

void Tarvik::RegisterFeature_battle_screen(Tarvik::FeatureRegistry& registry) {
    RegisterBattleScreenTypes();
    registry.Screen<BattlePresenter>(LevelState::Battle, "");
}
#endif
