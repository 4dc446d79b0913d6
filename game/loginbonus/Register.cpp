#include "game/loginbonus/LoginBonusPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(loginbonus) {
    registry.Screen<LoginBonusPresenter>(LevelState::LoginBonus, "ログインボーナス");
}
