/*
 * Turns the home toggle's value into an arena party, and that party into character ids by slot.
 */
#include "game/arena/ArenaHomeParty.h"

#include "game/data/user/UserPartyArenaRepository.h"

namespace Tarvik {

ArenaType ArenaHomeParty::TypeOfToggle(int changeButtonType) {
    // Any value but 0 counts as defence.
    return changeButtonType == 0 ? ArenaType::Attack : ArenaType::Defence;
}

std::shared_ptr<UserPartyArenaEntity> ArenaHomeParty::PartyOfToggle(int changeButtonType) {
    return UserPartyArenaRepository::FindByTypeId(TypeOfToggle(changeButtonType));
}

std::vector<std::int64_t> ArenaHomeParty::CharacterIds(const UserPartyArenaEntity* party) {
    std::vector<std::int64_t> ids;
    // No party gives an empty list, not five zeros, so callers check the size before indexing.
    if (!party) return ids;
    for (std::int32_t position = 0; position < 5; ++position)
        ids.push_back(party->CharacterIdByPositionId(position));
    return ids;
}

}  // namespace Tarvik
