// The fake game server's answers to the shop APIs: gems credited once per store receipt, the
// monthly spending limits of the age groups, item offers sold with their limits and dates, and
// stamina recovered with an item or gems.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterShopHandlers(FakeGameServer& server);

}  // namespace tarvik_test
