#include "game/home/HomePresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(home) {
    registry.Screen<HomePresenter>(LevelState::Home, "ホーム");
}
