// The fake game server's tutorial APIs: the tutorial's progress, and the birthday, gender and
// name a new player enters, each checked as the real server checks it.
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterTutorialHandlers(FakeGameServer& server);

}  // namespace tarvik_test
