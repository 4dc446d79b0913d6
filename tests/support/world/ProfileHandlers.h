// The fake game server's profile changes as a real server checks them: a name of valid text
// within a name's length, a symbol the player holds, a favourite the player owns.
#pragma once

namespace tarvik_test {

class FakeGameServer;

// Registered after the account handlers: these answers take the place of their unchecked ones.
void RegisterProfileHandlers(FakeGameServer& server);

}  // namespace tarvik_test
