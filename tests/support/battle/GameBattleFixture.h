// A whole headless battle of the game's soldiers: two gate bases, scripted summons of units
// and weighted enemy waves through the standby queue, a seed, and the per-frame trace.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/battle/SoldierSource.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/support/battle/GameBattleScene.h"

namespace tarvik_test::battle {

class GameBattleFixture {
public:
    // Units 101 and 102 against waves of enemies 2001 and 2002 (weights 3 and 1).
    static std::vector<ScriptedSummon> DefaultSummons();

    explicit GameBattleFixture(int seed, std::vector<ScriptedSummon> summons = DefaultSummons());
    ~GameBattleFixture();
    GameBattleFixture(const GameBattleFixture&) = delete;
    GameBattleFixture& operator=(const GameBattleFixture&) = delete;

    GameBattleScene& Scene() { return scene; }
    Tarvik::BattleSoldier& PlayerBase() { return *playerBase; }
    Tarvik::BattleSoldier& EnemyBase() { return *enemyBase; }
    BattleOutcome RunUntilGateFalls(int maxFrames);
    const std::vector<FrameTrace>& Trace() const { return trace; }
    int KnockBacksSeen() const { return knockBacksSeen; }

    void ScreenFrame();
    void RecordTrace();

private:
    Tarvik::BattleSoldier* MakeGate(Side side);
    Tarvik::BattleSoldier* PrepareEnemy(std::int64_t enemyId, int lane);
    void Track(Tarvik::BattleSoldier* soldier);

    GameBattleScene scene;
    std::vector<ScriptedSummon> summons;
    Tarvik::BattleSoldier* playerBase = nullptr;
    Tarvik::BattleSoldier* enemyBase = nullptr;
    std::unique_ptr<Vornex::SoldierSource> enemySource;
    engine::Node* driverNode = nullptr;
    std::map<const Vornex::Soldier*, int> serials;
    std::vector<FrameTrace> trace;
    std::vector<std::pair<std::int64_t, int>> defeated;
    std::optional<Side> fallen;
    int battleFrame = -1;
    int nextSerial = 1;
    int knockBacksSeen = 0;
};

}  // namespace tarvik_test::battle
