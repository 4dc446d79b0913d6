#include "game/shell/presenter/FeatureRegistry.h"
#include "game/unit/UnitCollectionPresenter.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/UnitSortPresenter.h"

TARVIK_REGISTER_FEATURE(unit) {
    registry.Screen<UnitCollectionPresenter>(LevelState::Unit, "ユニット");
    registry.Screen<UnitSortPresenter>(LevelState::UnitSort, "");
    registry.Screen<UnitFilterPresenter>(LevelState::UnitFilter, "");
}
