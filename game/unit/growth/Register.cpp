#include "game/shell/presenter/FeatureRegistry.h"
#include "game/unit/growth/StorageConfirmationAllPresenter.h"
#include "game/unit/growth/StorageConfirmationPresenter.h"
#include "game/unit/growth/StorageFilterPresenter.h"
#include "game/unit/growth/StorageGridCellView.h"
#include "game/unit/growth/StoragePresenter.h"
#include "game/unit/growth/UnitListPresenter.h"

TARVIK_REGISTER_FEATURE(unit_growth) {
    registry.Screen<StoragePresenter>(LevelState::Storage, "貯蔵庫");
    registry.Screen<StorageFilterPresenter>(LevelState::StorageFilter, "");
    registry.Screen<StorageConfirmationPresenter>(LevelState::StorageConfirm, "");
    registry.Screen<StorageConfirmationAllPresenter>(LevelState::StorageConfirmAll, "");
    registry.Screen<UnitListPresenter>(LevelState::UnitList, "キャラクター一覧");

    registry.Component<StorageGridCellView>();
    registry.Component<StorageGridRowCellView>();
    registry.Component<StorageconfirmCharacterPresenter>();
}
