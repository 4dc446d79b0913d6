/*
 * Registers the result screen, its level-up pop-up and the report's line component. It also
 * provides the entrance that opens the pop-up on a given sales level.
 */
#include "engine/core/Log.h"
#include "game/cafe/result/CafeSalesLevelupPopupPresenter.h"
#include "game/cafe/result/CafeSalesResultPresenter.h"
#include "game/cafe/result/CafeSalesResultReportNodePresenter.h"
#include "game/cafe/result/GallerySamples.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"

TARVIK_REGISTER_FEATURE(cafe_result) {
    registry.OnApply([] {
        // Opened on the level reached, as the result's gauge opens it; the close button then
        // closes the pop itself.
        ScreenEntrance::Provide(LevelState::CafeSalesLevelUpPopup, [](Vornex::LevelData& level,
                                                                      std::int64_t salesLevel) {
            auto* pop = level.FindPresenter<CafeSalesLevelupPopupPresenter>();
            // A level without this presenter yields an empty task, so the caller gets a task
            // either way.
            if (!pop) return engine::Task();
            return pop->Initialize(static_cast<std::int32_t>(salesLevel), nullptr);
        });
    });
    // The moments depend on each other: the first taps the button and starts the reveal, and
    // "whole" only carries that running reveal to its end.
    registry.Screen<CafeSalesResultPresenter>(LevelState::CafeSalesResult)
        .Main()
        .Sample(&CafeResultSamples::BusAlreadyBack)
        .Moment("", &CafeResultSamples::CompleteAndRevealHalf)
        .Moment("whole", &CafeResultSamples::RevealWhole);
    registry.Screen<CafeSalesLevelupPopupPresenter>(LevelState::CafeSalesLevelUpPopup)
        .Popup(LevelState::CafeSalesResult)
        .Entrance(2);
    registry.Component<CafeSalesResultReportNodePresenter>();
}
