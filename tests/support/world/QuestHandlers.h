// The fake game server's answer to the start of a quest battle, by the fixture world's master
// rows: the stage open and released, the party not empty, the stamina (halved in a campaign).
#pragma once

namespace tarvik_test {

class FakeGameServer;

void RegisterQuestHandlers(FakeGameServer& server);

}  // namespace tarvik_test
