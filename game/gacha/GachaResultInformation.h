// What a draw hands to its result: the drawn characters, the storage as it was before the
// draw, the kind of draw, which characters are new and the reveal under way.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/JsonValue.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterEntity.h"

namespace Tarvik {

class GachaResultInformation {
public:
    using CharacterIds = std::optional<std::vector<std::int64_t>>;
    using StorageRows = std::vector<std::shared_ptr<UserStorageEntity>>;

    using MasterCharacter = std::shared_ptr<MasterCharacterEntity>;
    // A drawn character and whether it is new to the player.
    using CharacterPair = std::pair<MasterCharacter, bool>;

    // Builds the pairs and the first-time queue at once: ids without a master row are left out;
    // a character is new when neither owned nor stored before the draw, on its first appearance.
    GachaResultInformation(CharacterIds resultCharacterIdList, StorageRows beforeUserStorageList,
                           bool isOnce, bool isExGacha, bool isExchange);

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
    std::vector<CharacterPair> resultCharacterTupleList;
    // New characters that have a first-time scene, each once, in order of first appearance.
    std::deque<MasterCharacter> resultCharacterQueue;
    std::int32_t progressCount = 0;

    const std::vector<CharacterPair>& ResultCharacterTupleList() const {
        return resultCharacterTupleList;
    }
    std::deque<MasterCharacter>& ResultCharacterQueue() { return resultCharacterQueue; }
    bool IsOnce() const { return isOnce; }
    bool IsExGacha() const { return isExGacha; }
    bool IsExchange() const { return isExchange; }
    std::int32_t ProgressCount() const { return progressCount; }
    void SetProgressCount(std::int32_t value) { progressCount = value; }
    // The pair being revealed; null past the end.
    const CharacterPair* Current() const;
    bool IsLast() const {
        return progressCount + 1 >= static_cast<std::int32_t>(resultCharacterTupleList.size());
    }
    // A tap may cut the current reveal short: only a character up to Rare that is not new.
    bool IsSkipable() const;
};

}  // namespace Tarvik
