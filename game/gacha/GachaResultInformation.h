// What a draw hands to its result: the drawn characters, the storage as it was before the
// draw, and the kind of draw.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/JsonValue.h"
#include "game/data/user/UserCharacterEntity.h"

namespace Tarvik {

class GachaResultInformation {
public:
    using CharacterIds = std::optional<std::vector<std::int64_t>>;
    using StorageRows = std::vector<std::shared_ptr<UserStorageEntity>>;

    GachaResultInformation(CharacterIds resultCharacterIdList, StorageRows beforeUserStorageList,
                           bool isOnce, bool isExGacha, bool isExchange)
        : resultCharacterIdList(std::move(resultCharacterIdList)),
          beforeUserStorageList(std::move(beforeUserStorageList)),
          isOnce(isOnce),
          isExGacha(isExGacha),
          isExchange(isExchange) {}

    // The drawn ids of a reply's result: "masterCharacterId" as a list, each element's text
    // read as an id (0 when it is no number). No key gives an empty list; a value that is no
    // list (or a result that is no object) gives none.
    static CharacterIds ParseCharacterIds(const engine::JsonDictPtr& result);
    // A copy of every storage row now, kept apart from later replies.
    static StorageRows SnapshotStorage();

    CharacterIds resultCharacterIdList;
    StorageRows beforeUserStorageList;
    bool isOnce = false;
    bool isExGacha = false;
    bool isExchange = false;
};

}  // namespace Tarvik
