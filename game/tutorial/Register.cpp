#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/ScreenEntrance.h"
#include "game/tutorial/TutorialBasePresenter.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"
#include "game/tutorial/TutorialManager.h"

TARVIK_REGISTER_FEATURE(tutorial) {
    registry.Component<TutorialManager>();
    registry.Screen<TutorialBasePresenter>(LevelState::TutorialBase, "");
    registry.Screen<TutorialFastPopupPresenter>(LevelState::TutorialFastPopup, "");
    registry.OnApply([] {
        ScreenEntrance::Provide(
            LevelState::TutorialFastPopup, [](Vornex::LevelData& level, std::int64_t type) {
                auto* help = level.FindPresenter<TutorialFastPopupPresenter>();
                return help ? help->Initialize(static_cast<GameExplanationType>(type), {})
                            : engine::Task();
            });
    });
}
