/*
 * Enters the unit feature in the shared registry: its server clients, components and screens, and
 * the entry points other features reach it through. Clients, components and screens are registered
 * directly, while the calls that fill shared hooks, such as ScreenEntrance and
 * FavouriteCharacterChange, are handed to OnApply as a lambda. The party screen, LevelState::Unit,
 * is the main one, and the other screens registered here are placed over it.
 */
#include <memory>
#include "game/unit/api/ChangePartyHttpClient.h"
#include "game/unit/api/ExchangeExperienceHttpClient.h"
#include "game/unit/api/ExchangeTicketHttpClient.h"
#include "game/unit/api/ForgingWeaponHttpClient.h"
#include "game/unit/api/StrengthenFamiliarHttpClient.h"
#include "game/unit/api/StrengthenWeaponHttpClient.h"
#include "game/unit/api/UseStorageCharacterHttpClient.h"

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
#include "game/unit/UnitScreenSamples.h"
#include "game/unit/UnitSelectCharacterPresenter.h"
#include "game/unit/UnitSortPresenter.h"

namespace {

// The favourite cells' server call: retried by the API layer, success reported back.
engine::Task ChangeFavourite(std::int64_t favoriteCharaId, std::shared_ptr<bool> succeeded) {
    // The outcome travels through the shared flag, which is set only in the success callback; if
    // that does not run, the flag keeps the value the caller gave it. The callback shares
    // ownership, so the flag lives as long as the callback does.
    auto client = std::make_shared<Tarvik::SetProfileFavoriteCharaHttpClient>(favoriteCharaId);
    Tarvik::TarvikHttpClient::Callback onSuccess = [succeeded](auto) -> engine::Task {
        *succeeded = true;
        // The callback type returns a task, so an empty one is given back although there is
        // nothing to wait for.
        return {};
    };
    // The coroutine's frame holds the client, which therefore lives until the call has ended.
    co_await client->CallRetryAPI(onSuccess);
}

}  // namespace

// No namespace is opened around this block, yet its names are written without Tarvik::, so the
// macro has to supply it. ChangeFavourite stands outside and qualifies its names itself.
TARVIK_REGISTER_FEATURE(unit) {
    registry.ApiClient<ChangePartyHttpClient>();
    registry.ApiClient<ExchangeExperienceHttpClient>();
    registry.ApiClient<ExchangeTicketHttpClient>();
    registry.ApiClient<ForgingWeaponHttpClient>();
    registry.ApiClient<StrengthenFamiliarHttpClient>();
    registry.ApiClient<StrengthenWeaponHttpClient>();
    registry.ApiClient<UseStorageCharacterHttpClient>();
    registry.OnApply([] {
        // The cells receive a function pointer, so the client class is named only here and not
        // handed to them.
        FavouriteCharacterChange::Provide(&ChangeFavourite);
        // The whole collection in one grid, opened by name (the unit screen is the party
        // editor; the growth screens list the collection their own way).
        Vornex::LevelConfig::RegisterPresenter<UnitCollectionPresenter>("UnitCollection",
                                                                        "ユニット");
        UnitCharacterPresenter::ProvideSelectInitializer(
            &UnitSelectCharacterPresenter::InitializeOn);
        // Opened by the party page's name on the party it shows (the argument is unused).
        ScreenEntrance::Provide(
            LevelState::UnitRenamePartyName, [](Vornex::LevelData& level, std::int64_t) {
                auto* rename = level.FindPresenter<UnitRenamePartyNamePresenter>();
                // A level without the presenter answers with an empty task, so the opener has
                // something to await in either case.
                return rename ? rename->Initialize() : engine::Task();
            });
        // Opened elsewhere (Home, the stage detail) on the party the opener names.
        ScreenEntrance::Provide(
            LevelState::Unit, [](Vornex::LevelData& level, std::int64_t partyNumber) {
                // Both entrances take a 64-bit argument; here it carries the party number, which
                // the unit screen wants as 32 bits.
                return UnitPresenter::InitializeOn(level, static_cast<std::int32_t>(partyNumber));
            });
    });
    // These are registered by type alone, without a LevelState. UnitCollectionPresenter is opened
    // through the name registered above.
    registry.Component<UnitCollectionPresenter>();
    registry.Component<UnitPagePresenter>();
    registry.Component<UnitPageIndicator>();
    registry.Component<UnitSelectView>();
    registry.Component<UnitRecommendUnitCellPresenter>();
    registry.Component<UnitPartySpellCellPresenter>();
    registry.Screen<UnitPresenter>(LevelState::Unit).Main().Entrance(2);
    // A member slot's tap pushes it over the party, which its OK and Remove go back to.
    registry.Screen<UnitSelectCharacterPresenter>(LevelState::UnitSelectCharacter)
        .PushedOver(LevelState::Unit);
    // Popup and PushedOver both take the screen that lies beneath, here the party screen.
    registry.Screen<UnitRecommendPopPresenter>(LevelState::UnitRecommendPop)
        .Popup(LevelState::Unit);
    registry.Screen<UnitPartySpellPresenter>(LevelState::UnitPartySpell)
        .PushedOver(LevelState::Unit)
        .AtRest("grid_plate/grid_container/spell_50101/spell_button",
                "the party's own spell, chosen already, the only one the account holds");
    registry.Screen<UnitRenamePartyNamePresenter>(LevelState::UnitRenamePartyName)
        .Popup(LevelState::Unit)
        .Entrance(0);
    // AtRest pairs a button's node path with the reason a tap on it changes nothing: the list
    // already stands by level, in descending order. The paths repeat node names, so renaming a
    // node means changing its path here too.
    registry.Screen<UnitSortPresenter>(LevelState::UnitSort)
        .Popup(LevelState::Unit)
        .AtRest("window/level_button", "the list stands sorted by level already")
        .AtRest("window/descending_order_button", "the list stands in descending order already");
    // LeaveTwoFiltersOut is passed as a pointer and is not called during registration.
    registry.Screen<UnitFilterPresenter>(LevelState::UnitFilter)
        .Popup(LevelState::Unit)
        .Moment("", &UnitScreenSamples::LeaveTwoFiltersOut);
}
