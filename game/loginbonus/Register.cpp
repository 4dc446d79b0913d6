/*
 * Makes the cell known as a component and ties the board to LevelState::LoginBonus, with
 * SeedLoginBonus preparing the data for its sample.
 */
#include "game/loginbonus/LoginBonusItemCellPresenter.h"
#include "game/loginbonus/LoginBonusPresenter.h"
#include "game/loginbonus/LoginBonusScreenSamples.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(loginbonus) {
    registry.Component<LoginBonusItemCellPresenter>();
    registry.Screen<LoginBonusPresenter>(LevelState::LoginBonus)
        .Main()
        .Sample(&LoginBonusScreenSamples::SeedLoginBonus);
}
