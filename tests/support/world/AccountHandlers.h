// The fake game server's account side: new accounts, login and full sync, tutorial steps,
// profile changes and account transfer, each answered from the calling account's world.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterAccountHandlers(FakeGameServer& server);

}  // namespace tarvik_test
