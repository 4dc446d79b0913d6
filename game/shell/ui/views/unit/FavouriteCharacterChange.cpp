#include "game/shell/ui/views/unit/FavouriteCharacterChange.h"

#include <atomic>

#include "engine/core/Log.h"

namespace Tarvik {

namespace {
// The same function for every runtime: set by the registration, never per runtime.
std::atomic<FavouriteCharacterChange::Call> provided{nullptr};
}  // namespace

void FavouriteCharacterChange::Provide(Call call) {
    provided.store(call);
}

engine::Task FavouriteCharacterChange::Change(std::int64_t favoriteCharaId,
                                              std::shared_ptr<bool> succeeded) {
    if (Call call = provided.load()) return call(favoriteCharaId, std::move(succeeded));
    engine::Log::Error("FavouriteCharacterChange: nothing provides the favourite change");
    return {};
}

}  // namespace Tarvik
