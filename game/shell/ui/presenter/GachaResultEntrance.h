// The way into a draw's result screen from outside the gacha (the tutorial's draw): the
// draw's reply result and the storage as it was before the draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/json/JsonValue.h"
#include "game/data/user/UserCharacterEntity.h"

namespace Tarvik {

class GachaResultEntrance {
public:
    using StorageRows = std::vector<std::shared_ptr<UserStorageEntity>>;
    using Open = void (*)(const engine::JsonDictPtr& drawResult, StorageRows before);
    GachaResultEntrance() = delete;

    // Set at registration by the gacha.
    static void Provide(Open open);
    // Pushes the result screen with a fade; false when no gacha is registered.
    static bool Push(const engine::JsonDictPtr& drawResult, StorageRows before);
};

}  // namespace Tarvik
