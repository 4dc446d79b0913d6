// The fake game server's answers to the gameplay, reward and shop APIs, from the calling
// account's world.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterGameplayHandlers(FakeGameServer& server);

}  // namespace tarvik_test
