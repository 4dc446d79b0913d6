// The fake game server's answers to the album's APIs (the seen marks of the collections and
// the scenarios read again), applied to the calling account's world as the game server does.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterAlbumHandlers(FakeGameServer& server);

}  // namespace tarvik_test
