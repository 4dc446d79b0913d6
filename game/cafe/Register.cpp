#include <cstdint>

#include "framework/screens/LevelData.h"
#include "game/cafe/CafePresenter.h"
#include "game/cafe/CafeSalesPresenter.h"
#include "game/cafe/CafeSalesSelectPresenters.h"
#include "game/cafe/CafeSalesWorkingPresenter.h"
#include "game/cafe/CafeScreenSamples.h"
#include "game/cafe/CafeTopCharacterPresenter.h"
#include "game/cafe/CafeTopFoodPresenter.h"
#include "game/cafe/CafeTopSalesWorkingController.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"

TARVIK_REGISTER_FEATURE(cafe) {
    registry.OnApply([] {
        // The place list is opened with its kind, the start pop-up with its place.
        ScreenEntrance::Provide(LevelState::CafeSalesSelectPlace, [](Vornex::LevelData& level,
                                                                     std::int64_t type) {
            auto* list = level.FindPresenter<CafeSalesSelectPlacePresenter>();
            return list ? list->Initialize(static_cast<CafeStaffSalesType>(type)) : engine::Task();
        });
        ScreenEntrance::Provide(LevelState::CafeSalesStartPopup,
                                [](Vornex::LevelData& level, std::int64_t placeId) {
                                    auto* pop = level.FindPresenter<CafeSalesStartPopupPresenter>();
                                    return pop ? pop->Initialize(placeId) : engine::Task();
                                });
    });
    registry.Screen<CafePresenter>(LevelState::Cafe).Main();
    // Pushed over the café top in the game; pictured on its own, so its pop-ups stand over it.
    registry.Screen<CafeSalesPresenter>(LevelState::CafeSalesTop).Main();
    registry.Screen<CafeSalesSelectCategoryPresenter>(LevelState::CafeSalesSelectCategory)
        .Popup(LevelState::CafeSalesTop);
    registry.Screen<CafeSalesSelectPlacePresenter>(LevelState::CafeSalesSelectPlace)
        .Popup(LevelState::CafeSalesSelectCategory)
        .Entrance(static_cast<std::int64_t>(CafeStaffSalesType::HandshakeSession));
    registry.Screen<CafeSalesStartPopupPresenter>(LevelState::CafeSalesStartPopup)
        .Popup(LevelState::CafeSalesSelectPlace)
        .Entrance(CafeScreenSamples::kSamplePlaceId);
    // Drawn last of the café: its outing stays for the pictures after it, of the café top
    // during the outing and once it has ended.
    registry.Screen<CafeSalesWorkingPresenter>(LevelState::CafeSalesWorking)
        .Popup(LevelState::CafeSalesTop)
        .Sample(&CafeScreenSamples::StartOuting)
        .Moment("shortening", &CafeScreenSamples::AskShortening)
        .Moment("cafe_working", &CafeScreenSamples::ShowCafeWorking)
        .Moment("cafe_ended", &CafeScreenSamples::ShowCafeEnded);

    registry.Component<CafeTopIdolController>();
    registry.Component<CafeTopUnitController>();
    registry.Component<CafeTopWalkController>();
    registry.Component<CafeTopCharacterPresenter>();
    registry.Component<CafeTopFoodPresenter>();
    registry.Component<CafeTopSalesWorkingController>();
    registry.Component<CafeSalesSelectPlaceNodePresenter>();
}
