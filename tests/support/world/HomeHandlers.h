// The fake game server's answers to the present box and mission reward APIs, applied to the
// calling account's world as the game server applies them.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterHomeHandlers(FakeGameServer& server);

}  // namespace tarvik_test
