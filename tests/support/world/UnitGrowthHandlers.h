// The fake game server's answers to the growth of the collection, applied to the calling
// account's tables: the storage's use and exchanges, strengthening with held experience and
// forging from materials.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterUnitGrowthHandlers(FakeGameServer& server);

}  // namespace tarvik_test
