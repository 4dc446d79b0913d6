#include "game/shell/presenter/FeatureRegistry.h"

#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattlePresenter.h"

TARVIK_REGISTER_FEATURE(battle_screen) {
    registry.Component<BattleChatPresenter>();
    registry.Component<BattlePresenter>();
}
