#include <memory>

#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/views/unit/FavouriteCharacterChange.h"
#include "game/unit/UnitCollectionPresenter.h"
#include "game/unit/UnitFilterPresenter.h"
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
    registry.OnApply([] { FavouriteCharacterChange::Provide(&ChangeFavourite); });
    registry.Screen<UnitCollectionPresenter>(LevelState::Unit, "ユニット");
    registry.Screen<UnitSortPresenter>(LevelState::UnitSort, "");
    registry.Screen<UnitFilterPresenter>(LevelState::UnitFilter, "");
}
