// The party the player took into the battle, as the battle screen reads it: the master
// character id of each of its ten positions (0 for an empty one).
#pragma once

#include <array>
#include <cstdint>

namespace Tarvik::BattleParty {

using Ids = std::array<std::int64_t, 10>;

// The party of the device's last selected number; all 0 when that number names no party.
Ids CharacterIds();
// No character in any position (also for a number that names no party).
bool IsEmpty(const Ids& ids);

}  // namespace Tarvik::BattleParty
