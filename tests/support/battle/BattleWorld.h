// The fixture world's battle masters (stages 101..103, their waves, enemies, characters,
// knock-backs and the player's abilities), read from tests/support/world/masters into the
// master tables where the login has not brought them.
#pragma once

namespace tarvik_test::battle {

void EnsureBattleMasters();

}  // namespace tarvik_test::battle
