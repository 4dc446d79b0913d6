/*
 * Turns a draw's reply into what the reveal steps through. ParseCharacterIds reads the ids and
 * SnapshotStorage copies the storage; the constructor combines both into pairs of character and
 * newness and queues the new ones that have a scene. Current and IsSkipable then read the pair at
 * progressCount, which the caller moves on.
 */
#include "game/gacha/GachaResultInformation.h"

#include <charconv>
#include <string>

#include <algorithm>

#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

namespace {

// The whole text has to be a number: "120" gives 120, while "12a", an empty text or a number too
// large for 64 bits gives 0.
std::int64_t IdOf(const engine::JsonValue& value) {
    if (value.IsInteger()) return value.AsInteger();
    if (!value.IsString()) return 0;
    const std::string& text = value.AsString();
    std::int64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

}  // namespace

GachaResultInformation::GachaResultInformation(CharacterIds ids, StorageRows snapshot, bool once,
                                               bool exGacha, bool exchange)
    : resultCharacterIdList(std::move(ids)),
      beforeUserStorageList(std::move(snapshot)),
      isOnce(once),
      isExGacha(exGacha),
      isExchange(exchange) {
    // Without a list the pairs and the queue stay empty, so Current returns null from the start.
    if (!resultCharacterIdList) return;
    std::vector<std::int64_t> seen;
    for (std::int64_t id : *resultCharacterIdList) {
        MasterCharacter character = MasterCharacterRepository::FindById(id);
        // The id list keeps such an id, so it can be longer than the list of pairs.
        if (!character) continue;
        // Ownership is read from the user data at this moment, storage from the snapshot passed
        // in.
        const bool owned = UserCharacterGroupRepository::FindByCharacterId(id) != nullptr;
        const bool stored =
            std::any_of(beforeUserStorageList.begin(), beforeUserStorageList.end(),
                        [id](const auto& row) { return row && row->CharacterId() == id; });
        // If 7 is drawn twice and was not held before, the pairs are (7, true) and (7, false), and
        // the queue gets it once.
        const bool first = std::find(seen.begin(), seen.end(), id) == seen.end();
        if (first) seen.push_back(id);
        const bool isNew = !owned && !stored && first;
        resultCharacterTupleList.emplace_back(character, isNew);
        if (!isNew) continue;
        // A character without scene rows would only show an empty scene.
        auto rows = MasterFirstTimeScenarioRepository::FindAllByCharacterId(id);
        if (!rows || rows->empty()) continue;
        if (std::find(resultCharacterQueue.begin(), resultCharacterQueue.end(), character) ==
            resultCharacterQueue.end())
            resultCharacterQueue.push_back(character);
    }
}

const GachaResultInformation::CharacterPair* GachaResultInformation::Current() const {
    // SetProgressCount takes any value, so both ends are checked before the index is used.
    if (progressCount < 0 ||
        progressCount >= static_cast<std::int32_t>(resultCharacterTupleList.size()))
        return nullptr;
    return &resultCharacterTupleList[static_cast<std::size_t>(progressCount)];
}

bool GachaResultInformation::IsSkipable() const {
    const CharacterPair* pair = Current();
    // With no pair there is nothing to protect from a tap.
    if (!pair) return true;
    // Compares the enum's numbers, so the rarities must stay declared in rising order.
    if (static_cast<int>(pair->first->RarityId()) > static_cast<int>(CharacterRarityType::Rare))
        return false;
    return !pair->second;
}

GachaResultInformation::CharacterIds GachaResultInformation::ParseCharacterIds(
    const engine::JsonDictPtr& result) {
    if (!result) return std::nullopt;
    const engine::JsonValue* value = result->Find("masterCharacterId");
    if (!value) return std::vector<std::int64_t>{};
    if (!value->IsList()) return std::nullopt;
    std::vector<std::int64_t> ids;
    // An unreadable element keeps its place as 0; the constructor drops it if no character has
    // that id.
    for (const auto& element : *value->AsList()) ids.push_back(IdOf(element));
    return ids;
}

GachaResultInformation::StorageRows GachaResultInformation::SnapshotStorage() {
    StorageRows rows;
    for (const auto& row : UserStorageRepository::FindAll())
        if (row) rows.push_back(std::make_shared<UserStorageEntity>(*row));
    return rows;
}

}  // namespace Tarvik
