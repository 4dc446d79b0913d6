// The fake game server's answers to the end of a quest battle, checked against the battle it
// started: the result (experience, the stage's rewards, the stage cleared, the challenges),
// the retreat (the stamina back for an early one) and the paid continue (100 gems).
#pragma once

namespace tarvik_test {

class FakeGameServer;

// The world key under which StartBattle leaves the battle it started.
inline constexpr const char* kStartedBattleKey = "startedBattle";

void RegisterBattleHandlers(FakeGameServer& server);

}  // namespace tarvik_test
