// Which of the player's arena parties the home screen shows, and its master characters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/shell/core/enums/ArenaType.h"

namespace Tarvik {

class UserPartyArenaEntity;

class ArenaHomeParty {
public:
    ArenaHomeParty() = delete;
    // The toggle's 0 names the attack party, 1 the defence party (ArenaType counts from 1).
    static ArenaType TypeOfToggle(int changeButtonType);
    // The first party of that kind; none when the player has set none.
    static std::shared_ptr<UserPartyArenaEntity> PartyOfToggle(int changeButtonType);
    // The five slots' master characters (0 for an empty slot or one naming no owned group);
    // none without a party.
    static std::vector<std::int64_t> CharacterIds(const UserPartyArenaEntity* party);
};

}  // namespace Tarvik
