#include <memory>

#include "framework/screens/LevelConfig.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/views/unit/FavouriteCharacterChange.h"
#include "game/unit/UnitCollectionPresenter.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/UnitPartySpellPresenter.h"
#include "game/unit/UnitPresenter.h"
#include "game/unit/UnitRecommendPopPresenter.h"
#include "game/unit/UnitRenamePartyNamePresenter.h"
#include "game/unit/UnitSelectCharacterPresenter.h"
#include "game/unit/UnitSortPresenter.h"

namespace {

// The favourite cells' server call: retried by the API layer, success reported back.
engine::Task ChangeFavourite(std::int64_t favoriteCharaId, std::shared_ptr<bool> succeeded) {
    auto client = std::make_shared<Tarvik::SetProfileFavoriteCharaHttpClient>(favoriteCharaId);
    Tarvik::TarvikHttpClient::Callback onSuccess = [succeeded](auto) -> engine::Task {
        *succeeded = true;
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
}

}  // namespace

TARVIK_REGISTER_FEATURE(unit) {
    registry.OnApply([] {
        FavouriteCharacterChange::Provide(&ChangeFavourite);
        // The whole collection in one grid, opened by name (the unit screen is the party
        // editor; the growth screens list the collection their own way).
        Vornex::LevelConfig::RegisterPresenter<UnitCollectionPresenter>("UnitCollection",
                                                                        "ユニット");
        UnitCharacterPresenter::ProvideSelectInitializer(
            &UnitSelectCharacterPresenter::InitializeOn);
        // Opened elsewhere (Home, the stage detail) on the party the opener names.
        ScreenEntrance::Provide(
            LevelState::Unit, [](Vornex::LevelData& level, std::int64_t partyNumber) {
                return UnitPresenter::InitializeOn(level, static_cast<std::int32_t>(partyNumber));
            });
    });
    registry.Component<UnitCollectionPresenter>();
    registry.Component<UnitPagePresenter>();
    registry.Component<UnitPageIndicator>();
    registry.Component<UnitSelectView>();
    registry.Component<UnitRecommendUnitCellPresenter>();
    registry.Component<UnitPartySpellCellPresenter>();
    registry.Screen<UnitPresenter>(LevelState::Unit).Main().Entrance(2);
    registry.Screen<UnitSelectCharacterPresenter>(LevelState::UnitSelectCharacter).Main();
    registry.Screen<UnitRecommendPopPresenter>(LevelState::UnitRecommendPop)
        .Popup(LevelState::Unit);
    registry.Screen<UnitPartySpellPresenter>(LevelState::UnitPartySpell)
        .PushedOver(LevelState::Unit);
    registry.Screen<UnitRenamePartyNamePresenter>(LevelState::UnitRenamePartyName)
        .Popup(LevelState::Unit);
    registry.Screen<UnitSortPresenter>(LevelState::UnitSort).Popup(LevelState::Unit);
    registry.Screen<UnitFilterPresenter>(LevelState::UnitFilter).Popup(LevelState::Unit);
}
