// The fake game server's answers to the party APIs: the parties sent replace the saved ones of
// the same number, after the checks a real server makes of them.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterUnitHandlers(FakeGameServer& server);

}  // namespace tarvik_test
