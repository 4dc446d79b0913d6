/*
 * Reads the last selected party into ten master character ids, keeping each position: an absent
 * party or an empty slot leaves zeros, which IsEmpty then counts as nobody.
 */
#include "game/battle_screen/BattleParty.h"

#include <algorithm>

#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserPartyNormalRepository.h"

namespace Tarvik::BattleParty {

Ids CharacterIds() {
    Ids ids{};
    auto party =
        UserPartyNormalRepository::FindByPartyNumber(LocalUserRepository::LastSelectPartyNumber());
    if (!party) return ids;
    for (int i = 0; i < 10; ++i)
        if (auto group = party->UserCharacterGroup(i))
            ids[static_cast<std::size_t>(i)] = group->CharacterId();
    return ids;
}

bool IsEmpty(const Ids& ids) {
    // Negative ids count as empty too, not just 0.
    return std::all_of(ids.begin(), ids.end(), [](std::int64_t id) { return id <= 0; });
}

}  // namespace Tarvik::BattleParty
