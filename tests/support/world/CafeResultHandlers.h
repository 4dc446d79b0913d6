// The fake game server's answers to the end of a café outing and to what the player changes
// between outings: the sales result (rewards, idol experience and levels, new scenarios), the
// café dress and the strengthening of player abilities, applied to the calling account.
#pragma once

namespace tarvik_test {

class FakeGameServer;

// A world may carry "cafeSalesResult" ({"cafeStaffSalesRewardId": [...], "userScenario":
// [...]}) to decide the next result's draw; it is used once. Without it the place's rewards
// are won in table order, one per slot. A world's "masters" ({table: [rows]}) stand in for the
// fixture's master rows of those tables.
void RegisterCafeResultHandlers(FakeGameServer& server);

}  // namespace tarvik_test
