// The way the favourite cells change the player's favourite character on the server: the unit
// feature provides it when it registers.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/task/Task.h"

namespace Tarvik {

class FavouriteCharacterChange {
public:
    // Sends the change and sets *succeeded once the server took it.
    using Call = engine::Task (*)(std::int64_t favoriteCharaId, std::shared_ptr<bool> succeeded);
    FavouriteCharacterChange() = delete;

    static void Provide(Call call);
    // Without a provider it logs an error and reports no success.
    static engine::Task Change(std::int64_t favoriteCharaId, std::shared_ptr<bool> succeeded);
};

}  // namespace Tarvik
