// The fake game server's answers to the arena's rival list: the world's rivals with their
// stored parties.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterArenaHandlers(FakeGameServer& server);

}  // namespace tarvik_test
