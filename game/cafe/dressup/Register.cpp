#include "game/cafe/dressup/CafeSalesCharacterController.h"
#include "game/cafe/dressup/CafeSalesDressUpItemNodePresenter.h"
#include "game/cafe/dressup/CafeSalesDressUpPresenter.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(cafe_dressup) {
    // Pushed over the sales top, which stays in sight; the common back button leaves it.
    registry.Screen<CafeSalesDressUpPresenter>(LevelState::CafeSalesDressUp)
        .Popup(LevelState::CafeSalesTop);
    registry.Component<CafeSalesDressUpItemNodePresenter>();
    registry.Component<CafeSalesCharacterController>();
}
