// A whole quest stage of the game layer, headless: the stage's enemy rows as waves through the
// enemy standby queue, units summoned by script when the spirit allows, the game's skills
// firing on both sides, pooled effects and numbers, a seed, and the per-frame trace.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "game/battle/EnemySource.h"
#include "game/battle/SpiritManager.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/support/battle/GameBattleScene.h"

namespace tarvik_test::battle {

struct StageTraceRow {
    int frame = 0;
    int spirit = 0;
    std::size_t activeEffects = 0;
    std::vector<int> sounds;
    std::vector<SoldierTraceRow> soldiers;
    bool operator==(const StageTraceRow&) const = default;
};

struct StageOutcome {
    std::optional<Side> fallen;
    int frames = 0;
    int summoned = 0;
    std::vector<std::pair<std::int64_t, int>> defeated;  // the result screen's tally
};

class GameStageFixture {
public:
    // Writes the stage's master rows: characters' skills and elements, four wave rows.
    static void WriteStageRows();

    explicit GameStageFixture(int seed);
    ~GameStageFixture();
    GameStageFixture(const GameStageFixture&) = delete;
    GameStageFixture& operator=(const GameStageFixture&) = delete;

    StageOutcome RunUntilGateFalls(int maxFrames);
    const std::vector<StageTraceRow>& Trace() const { return trace; }
    GameBattleScene& Scene() { return scene; }
    Tarvik::SpiritManager& Spirit() { return spirit; }

    void ScreenFrame();
    void RecordTrace();

private:
    Tarvik::BattleSoldier* MakeGate(Side side);

    GameBattleScene scene{true};
    Tarvik::SpiritManager spirit;
    Tarvik::BattleSoldier* playerBase = nullptr;
    Tarvik::BattleSoldier* enemyBase = nullptr;
    std::unique_ptr<Tarvik::EnemySource> enemySource;
    engine::Node* driverNode = nullptr;
    engine::rx::Disposable soundWatch;
    std::vector<int> soundsThisFrame;
    std::map<const Vornex::Soldier*, int> serials;
    std::vector<StageTraceRow> trace;
    std::optional<Side> fallen;
    std::size_t nextSummon = 0;
    int summoned = 0;
    int battleFrame = -1;
    int nextSerial = 1;
};

}  // namespace tarvik_test::battle
