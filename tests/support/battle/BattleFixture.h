// A whole headless battle for tests: a BattleManager on a TestRuntime, two gates at a stage's
// gate positions, soldier kinds from small fixture rows, a seed, scripted summons, the battle
// screen's per-frame part, and a per-frame trace of every registered soldier.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/SoldierSource.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/battle/FixtureSoldier.h"

namespace tarvik_test::battle {

// The columns of a character or enemy row that the battle core reads.
struct FixtureSoldierKind {
    std::int64_t id = 0;
    std::string name;
    int hp = 100;
    int attack = 10;
    int attackCount = 1;
    float moveSpeedPerSeconds = 1;
    float attackRange = 0.5f;
    float attackInterval = 1;
    float damagePositionX = 0.2f;
    float hitDelay = 0.25f;
    float attackDuration = 0.5f;
    std::vector<int> elements;
};

// The columns of a stage row: gate distance and gate life.
struct FixtureStage {
    std::int64_t id = 1;
    int distance = 1000;
    int playerBaseHp = 600;
    int enemyBaseHp = 600;
    // Gate x on the field: −distance × 0.01 × 0.5 for the player, + for the enemy.
    float GateX(bool player) const;
};

enum class Side { Player, Enemy };

// A summon at a battle frame (0 = the first frame after the start); an enemy kind of 0
// draws between the weighted kinds of FixtureOptions::enemyWave.
struct ScriptedSummon {
    Side side = Side::Player;
    std::int64_t kind = 0;
    int lane = 0;
    int frame = 0;
};

// Fires once, in the first poll at or after its battle frame.
class FrameTrigger : public Vornex::ISoldierSourceTrigger {
public:
    FrameTrigger(const int& battleFrame, int frame) : battleFrame(battleFrame), frame(frame) {}
    bool ShouldDispatchSoldiers(Vornex::BattleManager&) override {
        if (pulled > 1 || battleFrame < frame) return false;
        ++pulled;
        return true;
    }
    int GetPulledCount() override { return pulled; }

private:
    const int& battleFrame;
    int frame;
    int pulled = 1;  // armed at construction
};

struct WeightedKind {
    std::int64_t kind = 0;
    int weight = 1;
};

struct FixtureOptions {
    FixtureStage stage;
    std::vector<FixtureSoldierKind> kinds;
    int seed = 1;
    std::vector<ScriptedSummon> summons;
    std::vector<WeightedKind> enemyWave;
};

// The fixture's rows: two player kinds, two enemy kinds (one steel-bodied).
FixtureOptions DefaultFixtureOptions();

struct SoldierTraceRow {
    int serial = 0;
    float x = 0;
    int hp = 0;
    Vornex::Soldier::StateEnum state = Vornex::Soldier::StateEnum::Waiting;
    bool operator==(const SoldierTraceRow&) const = default;
};

struct FrameTrace {
    int frame = 0;
    float elapsed = 0;
    std::vector<SoldierTraceRow> soldiers;
    bool operator==(const FrameTrace&) const = default;
};

// A digest of every frame's rows (positions by their bits), for a battle recorded once and
// held to it: any change of the engine's results changes it.
std::uint64_t TraceDigest(const std::vector<FrameTrace>& trace);

struct BattleOutcome {
    std::optional<Side> fallen;  // whose gate fell; none when the frame limit came first
    int frames = 0;
    int playerGateHp = 0;
    float elapsedSeconds = 0;
    // Enemy kind → how many were defeated, in the order of first defeat.
    std::vector<std::pair<std::int64_t, int>> defeatedEnemies;
};

class BattleFixture {
public:
    explicit BattleFixture(FixtureOptions options = DefaultFixtureOptions());
    ~BattleFixture();
    BattleFixture(const BattleFixture&) = delete;
    BattleFixture& operator=(const BattleFixture&) = delete;

    TestRuntime& Runtime() { return runtime; }
    Vornex::BattleManager& Manager() { return *manager; }
    Vornex::SoldierController& Controller() { return manager->GetSoldierController(); }
    FixtureSoldier& PlayerBase() { return *playerBase; }
    FixtureSoldier& EnemyBase() { return *enemyBase; }
    Vornex::SoldierSource& EnemySource() { return *enemySource; }
    const FixtureOptions& Options() const { return options; }

    // Time scale 1 and StartBattle, as the battle screen does.
    void Start();
    // A soldier of the kind prepared for its side (not yet on the field).
    FixtureSoldier* Prepare(Side side, std::int64_t kind, int lane);
    // Prepared and put on the field at its side's gate.
    FixtureSoldier* Summon(Side side, std::int64_t kind, int lane);
    void StepFrames(int frames);
    // Steps until a gate's hit points reach 0 or the frame limit.
    BattleOutcome RunUntilGateFalls(int maxFrames);
    BattleOutcome Outcome() const;
    const std::vector<FrameTrace>& Trace() const { return trace; }
    int BattleFrame() const { return battleFrame; }

private:
    friend class BattleScreenDriver;
    // The battle screen's per-frame part and the end-of-frame trace.
    void ScreenFrame();
    void RecordTrace();
    const FixtureSoldierKind& Kind(std::int64_t id) const;
    FixtureSoldier* MakeGate(Side side);
    void OnGateFallen(Side side);
    void OnSoldierDied(FixtureSoldier& soldier);

    FixtureOptions options;
    TestRuntime runtime;
    engine::Node* field = nullptr;
    Vornex::BattleManager* manager = nullptr;
    FixtureSoldier* playerBase = nullptr;
    FixtureSoldier* enemyBase = nullptr;
    engine::Node* driverNode = nullptr;
    std::unique_ptr<Vornex::SoldierSource> enemySource;
    std::vector<FrameTrace> trace;
    std::vector<std::pair<std::int64_t, int>> defeated;
    std::optional<Side> fallen;
    int battleFrame = -1;
    int nextSerial = 1;
};

}  // namespace tarvik_test::battle
