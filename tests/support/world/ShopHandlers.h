// The fake game server's answers to the shop APIs: gems credited once per store receipt, the
// monthly spending limits of the age groups, item offers sold with their limits and dates, and
// stamina recovered with an item or gems.
#pragma once

#include <string>

#include "engine/json/JsonValue.h"

namespace tarvik_test {

class FakeGameServer;

void RegisterShopHandlers(FakeGameServer& server);

// The fixture's master rows of a table (tests/support/world/masters/<table>.json).
engine::JsonList MasterRows(const std::string& table);

}  // namespace tarvik_test
