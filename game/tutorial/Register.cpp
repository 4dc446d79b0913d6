#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/presenter/TutorialCommentaryEntrance.h"
#include "game/tutorial/TutorialBasePresenter.h"
#include "game/tutorial/TutorialConfirmBirthdayPresenter.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMoviePresenter.h"
#include "game/tutorial/TutorialScenarioPlayer.h"
#include "game/tutorial/TutorialScenarioPresenter.h"
#include "game/tutorial/TutorialSwipeHandler.h"
#include "game/tutorial/TutorialUserBirthdayPresenter.h"
#include "game/tutorial/TutorialUserNamePresenter.h"
#include "game/tutorial/TutorialUserPresenter.h"

TARVIK_REGISTER_FEATURE(tutorial) {
    registry.Component<TutorialManager>();
    registry.Component<TutorialUserBirthdayPresenter>();
    registry.Component<TutorialUserNamePresenter>();
    registry.Component<TutorialSwipeHandler>();
    registry.Component<TutorialScenarioPlayer>();
    registry.Screen<TutorialBasePresenter>(LevelState::TutorialBase).Main();
    registry.Screen<TutorialUserPresenter>(LevelState::TutorialUser).Main();
    registry.Screen<TutorialConfirmBirthdayPresenter>(LevelState::TutorialConfirmBirthdayPop)
        .Popup(LevelState::TutorialUser);
    registry.Screen<TutorialScenarioPresenter>(LevelState::TutorialCommentary)
        .Popup(LevelState::Home);
    registry.Screen<TutorialFastPopupPresenter>(LevelState::TutorialFastPopup)
        .Popup(LevelState::TutorialBase);
    registry.Screen<TutorialMoviePresenter>(LevelState::TutorialMovie).Popup(LevelState::Home);
    registry.OnApply([] {
        ScreenEntrance::Provide(
            LevelState::TutorialFastPopup, [](Vornex::LevelData& level, std::int64_t type) {
                auto* help = level.FindPresenter<TutorialFastPopupPresenter>();
                return help ? help->Initialize(static_cast<GameExplanationType>(type), {})
                            : engine::Task();
            });
        TutorialCommentaryEntrance::Provide(
            [](Vornex::LevelData& level, int phaseId, ITutorialCommentaryHost* host) {
                auto* commentary = level.FindPresenter<TutorialScenarioPresenter>();
                return commentary ? commentary->Initialize(phaseId, host) : engine::Task();
            });
    });
}
