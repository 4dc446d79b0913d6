// The fake game server's gacha draw: from the banner's master rows and rates, with the
// server's own seeded random, paid in gems or tickets, the drawn characters stored.
#pragma once

#include <string>

namespace tarvik_test {

class FakeGameServer;

// Codes the draw refuses with.
constexpr int kGachaNotOpen = 31;
constexpr int kGachaClosed = 46;
constexpr int kGachaGemOrItemShort = 32;
constexpr int kGachaInvalidArgument = 4;

// The masters the draw reads: the folder of plain master rows (support/world/masters).
void RegisterGachaHandlers(FakeGameServer& server, std::string mastersFolder = {});

}  // namespace tarvik_test
