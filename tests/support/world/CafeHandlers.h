// The fake game server's answers to the café outing: an outing started at a released place for
// the hours of its kind, shortened with a shortening item (never past now), and broken off.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterCafeHandlers(FakeGameServer& server);

}  // namespace tarvik_test
