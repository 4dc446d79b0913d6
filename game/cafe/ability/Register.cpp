#include "game/cafe/ability/CafeAbilityPageContent.h"
#include "game/cafe/ability/CafeAbilityPresenter.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(cafe_ability) {
    // Pushed by the café top over itself; the common back button closes it.
    registry.Screen<CafeAbilityPresenter>(LevelState::CafeAbility).Popup(LevelState::Cafe);
    registry.Component<CafeAbilityPageContent>();
}
