/*
 * Connects the tutorial to the rest of the game: its HTTP client, components and screens go into
 * the feature registry, and the apply callback provides the functions that start a screen from a
 * single number. Each such function looks up the presenter in the loaded level, turns the number
 * into what that presenter expects and hands back a task to wait for. Where the presenter is not
 * found, the result is an empty task, so opening ends quietly.
 */
#include <cstdio>

#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/FeatureServices.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/presenter/TutorialCommentaryEntrance.h"
#include "game/tutorial/TutorialBasePresenter.h"
#include "game/tutorial/TutorialConfirmBirthdayPresenter.h"
#include "game/tutorial/TutorialFastPopupPresenter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialMoviePresenter.h"
#include "game/tutorial/TutorialScenarioPlayer.h"
#include "game/tutorial/TutorialScenarioPresenter.h"
#include "game/tutorial/TutorialScreenSamples.h"
#include "game/tutorial/TutorialSwipeHandler.h"
#include "game/tutorial/TutorialUserBirthdayPresenter.h"
#include "game/tutorial/TutorialUserNamePresenter.h"
#include "game/tutorial/TutorialUserPresenter.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"

namespace {
// The commentary the battle screen shows over itself in the tutorial's battles.
class Commentary final : public Tarvik::TutorialCommentaryEntrance {
public:
    // The caller waits for the returned task; without a scenario presenter in the level it is an
    // empty one and the host gets no call from here.
    engine::Task Open(Vornex::LevelData& level, int phaseId,
                      Tarvik::ITutorialCommentaryHost* host) override {
        auto* commentary = level.FindPresenter<Tarvik::TutorialScenarioPresenter>();
        return commentary ? commentary->Initialize(phaseId, host) : engine::Task();
    }
};
}  // namespace

TARVIK_REGISTER_FEATURE(tutorial) {
    registry.ApiClient<ProgressTutorialHttpClient>();
    registry.Component<TutorialManager>();
    registry.Component<TutorialUserBirthdayPresenter>();
    registry.Component<TutorialUserNamePresenter>();
    registry.Component<TutorialSwipeHandler>();
    registry.Component<TutorialScenarioPlayer>();
    registry.Screen<TutorialBasePresenter>(LevelState::TutorialBase).Main();
    // Pictured and played at its birthday step, as the tutorial reaches it.
    registry.Screen<TutorialUserPresenter>(LevelState::TutorialUser)
        .Main()
        .Entrance(static_cast<std::int64_t>(GameState::TutorialStep6))
        .Moment("name", &TutorialScreenSamples::ShowNamePanel);
    // Asked for the 24th of December, as the birthday wheels' Yes asks it.
    registry.Screen<TutorialConfirmBirthdayPresenter>(LevelState::TutorialConfirmBirthdayPop)
        .Popup(LevelState::TutorialUser)
        .Entrance(1224);
    // No entrance number here: the commentary needs a phase and a host, which one number cannot
    // carry, so it is opened through the service provided below.
    registry.Screen<TutorialScenarioPresenter>(LevelState::TutorialCommentary)
        .Popup(LevelState::Home);
    // Drawn on the home topic's pages, as the home screen opens it.
    registry.Screen<TutorialFastPopupPresenter>(LevelState::TutorialFastPopup)
        .Popup(LevelState::TutorialBase)
        .Entrance(static_cast<std::int64_t>(GameExplanationType::Home));
    registry.Screen<TutorialMoviePresenter>(LevelState::TutorialMovie).Popup(LevelState::Home);
    registry.OnApply([] {
        ScreenEntrance::Provide(
            LevelState::TutorialFastPopup, [](Vornex::LevelData& level, std::int64_t type) {
                auto* help = level.FindPresenter<TutorialFastPopupPresenter>();
                // The empty close task makes the help pop-up's close button fall back to popping
                // the sub level.
                return help ? help->Initialize(static_cast<GameExplanationType>(type), {})
                            : engine::Task();
            });
        FeatureServices::Provide<TutorialCommentaryEntrance>(std::make_shared<Commentary>());
        ScreenEntrance::Provide(LevelState::TutorialUser,
                                [](Vornex::LevelData& level, std::int64_t step) {
                                    // StartStep gives nothing to wait for, so an empty task is
                                    // returned whether or not the presenter was found.
                                    if (auto* user = level.FindPresenter<TutorialUserPresenter>())
                                        user->StartStep(static_cast<GameState>(step));
                                    return engine::Task();
                                });
        // The birthday as a month and day number (1224); its OK stores it and closes it.
        ScreenEntrance::Provide(LevelState::TutorialConfirmBirthdayPop, [](Vornex::LevelData& level,
                                                                           std::int64_t monthDay) {
            auto* pop = level.FindPresenter<TutorialConfirmBirthdayPresenter>();
            if (!pop) return engine::Task();
            char birthday[8];
            // Padding to four digits restores the leading zero that a number loses: 105 becomes
            // "0105", the MMDD text that is later sent to the server. The buffer holds seven
            // characters and the terminator.
            std::snprintf(birthday, sizeof birthday, "%04d", static_cast<int>(monthDay));
            // The action runs only after the birthday and the next tutorial state have both been
            // posted.
            return pop->Initialize(birthday,
                                   [] { return Vornex::LevelManager::PopSubLevelAsCoroutine(); });
        });
    });
}
