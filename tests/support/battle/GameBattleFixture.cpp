/*
 * Plays a scripted battle with the game's own soldiers on a GameBattleScene. The constructor
 * places the gates, gives each enemy summon a triggered source entry, adds a driver component and
 * starts the battle, so a caller only has to step it. ScreenFrame advances the battle frame, sends
 * out player units and polls the enemy source, and RecordTrace then notes each registered soldier.
 * Track gives a soldier its serial and its death callback, which is how deaths reach the tally.
 */
#include "tests/support/battle/GameBattleFixture.h"

#include <algorithm>

#include "framework/battle/SoldierDispatcher.h"
#include "framework/component/ComponentBase.h"
#include "game/battle/BattlePoolManager.h"
#include "game/data/master/MasterStageRepository.h"

namespace tarvik_test::battle {

using Tarvik::BattleSoldier;

namespace {
constexpr float kGateX = 5;  // stage 1: distance 1000

class GameScreenDriver : public Vornex::ComponentBase {
    ENGINE_COMPONENT(GameScreenDriver)
public:
    GameScreenDriver() = default;
    GameScreenDriver(const GameScreenDriver&) = delete;
    GameBattleFixture* fixture = nullptr;

protected:
    void Update() override {
        if (fixture) fixture->ScreenFrame();
    }
    void LateUpdate() override {
        if (fixture) fixture->RecordTrace();
    }
};

}  // namespace

std::vector<ScriptedSummon> GameBattleFixture::DefaultSummons() {
    return {
        {Side::Player, 101, 0, 0},    {Side::Enemy, 0, 1, 0},       {Side::Player, 102, 1, 40},
        {Side::Enemy, 0, 0, 90},      {Side::Player, 101, 2, 150},  {Side::Enemy, 0, 2, 200},
        {Side::Player, 101, 0, 300},  {Side::Enemy, 2001, 1, 360},  {Side::Player, 102, 2, 420},
        {Side::Enemy, 0, 0, 500},     {Side::Player, 101, 1, 600},  {Side::Player, 101, 0, 800},
        {Side::Player, 102, 2, 1000}, {Side::Player, 101, 1, 1200}, {Side::Player, 101, 0, 1500},
    };
}

GameBattleFixture::GameBattleFixture(int seed, std::vector<ScriptedSummon> list)
    : summons(std::move(list)) {
    scene.Manager().SeedRandom(seed);
    playerBase = MakeGate(Side::Player);
    enemyBase = MakeGate(Side::Enemy);
    enemySource = std::make_unique<Vornex::SoldierSource>(scene.Manager());
    for (const auto& summon : summons) {
        if (summon.side != Side::Enemy) continue;
        auto dispatcher = std::make_shared<Vornex::SoldierDispatcher>();
        // A fixed kind becomes a one-entry list, so both cases share the loop below; kind 0 offers
        // 2001 and 2002 at weights 3 to 1.
        const std::vector<WeightedKind> kinds =
            summon.kind != 0 ? std::vector<WeightedKind>{{summon.kind, 1}}
                             : std::vector<WeightedKind>{{2001, 3}, {2002, 1}};
        for (const auto& kind : kinds)
            dispatcher->AddDispatchData(
                [this, lane = summon.lane, id = kind.kind] {
                    BattleSoldier* s = PrepareEnemy(id, lane);
                    // A refused sortie yields no request instead of a null soldier.
                    if (!s) return std::vector<Vornex::SoldierRequest>{};
                    return std::vector<Vornex::SoldierRequest>{
                        {s, {kGateX, 0, s->SetSortiePositionZ()}, {0, 1, 1}}};
                },
                kind.weight);
        enemySource->AddEntry(std::make_shared<Vornex::SoldierSourceEntry>(
            std::make_shared<FrameTrigger>(battleFrame, summon.frame), dispatcher));
    }
    driverNode = engine::Node::Create("BattleScreenDriver");
    driverNode->AddComponent<GameScreenDriver>()->fixture = this;
    scene.Start();
}

// The scene is declared first and so destroyed last, after the serials and tallies. The driver,
// death callbacks and source must therefore let go of the fixture here.
GameBattleFixture::~GameBattleFixture() {
    if (auto* driver = driverNode->GetComponent<GameScreenDriver>()) driver->fixture = nullptr;
    for (Vornex::Soldier* s : scene.Manager().GetSoldierController().RegisteredSoldiers())
        if (auto* b = dynamic_cast<BattleSoldier*>(s)) b->OnDie = nullptr;
    enemySource.reset();
}

BattleSoldier* GameBattleFixture::MakeGate(Side side) {
    const bool player = side == Side::Player;
    BattleSoldier* gate = scene.MakeGate(player, player ? -kGateX : kGateX, 600);
    // Only the first gate to fall is kept, and the battle is finished once.
    gate->OnDie = [this, side] {
        if (fallen) return;
        fallen = side;
        scene.Manager().FinishBattle();
    };
    serials[gate] = nextSerial++;
    return gate;
}

// Soldiers come from a pool, so an address may return for another sortie; assigning here replaces
// the old serial with a new one, and the trace shows a new soldier.
void GameBattleFixture::Track(BattleSoldier* soldier) {
    serials[soldier] = nextSerial++;
    soldier->OnDie = [this, soldier] {
        if (soldier->EnemyId != 0) {
            auto it = std::find_if(defeated.begin(), defeated.end(),
                                   [&](auto& p) { return p.first == soldier->EnemyId; });
            if (it == defeated.end())
                defeated.emplace_back(soldier->EnemyId, 1);
            else
                ++it->second;
        }
        // The tally above reads the soldier, so handing its figure to the pool comes last.
        Tarvik::BattlePoolManager::Of(scene.Runtime().Get()).DeleteCharacter(soldier->GetNode());
    };
}

// Both enemy ids use character 201. The soldier is activated and tracked here but not added to the
// field; the dispatcher lambda passes it on as a request.
BattleSoldier* GameBattleFixture::PrepareEnemy(std::int64_t enemyId, int lane) {
    BattleSoldier* s = scene.PrepareEnemy(201, enemyId, lane);
    if (!s) return nullptr;
    s->GetNode()->SetActive(true);
    s->SpawnEffect();
    Track(s);
    return s;
}

// Player units go out before the source is polled, both against the same new frame number. A unit
// whose sortie is refused is not tracked and uses up no serial.
void GameBattleFixture::ScreenFrame() {
    if (!scene.Manager().HasBattleStarted() || scene.Manager().HasBattleFinished()) return;
    ++battleFrame;
    for (const auto& summon : summons)
        if (summon.side == Side::Player && summon.frame == battleFrame)
            if (BattleSoldier* s = scene.SortiePlayer(summon.kind, -kGateX, summon.lane)) Track(s);
    enemySource->Update();
}

void GameBattleFixture::RecordTrace() {
    FrameTrace row;
    row.frame = battleFrame;
    row.elapsed = scene.Manager().GetTimeKeeper().ElapsedTime();
    for (Vornex::Soldier* s : scene.Manager().GetSoldierController().RegisteredSoldiers()) {
        // Counts soldiers per frame, not separate knock-backs: one soldier knocked back for three
        // recorded frames adds 3.
        if (s->State() == Vornex::Soldier::StateEnum::KnockBacking) ++knockBacksSeen;
        // A soldier that was never tracked gets serial 0 from the map, while real serials start at
        // 1.
        row.soldiers.push_back({serials[s], s->CachedLocalPosition().x, s->Hp(), s->State()});
    }
    trace.push_back(std::move(row));
}

// Stops at the first fallen gate or after maxFrames steps; in the latter case fallen stays empty.
BattleOutcome GameBattleFixture::RunUntilGateFalls(int maxFrames) {
    for (int i = 0; i < maxFrames && !fallen; ++i) scene.Step();
    BattleOutcome o;
    o.fallen = fallen;
    o.frames = battleFrame + 1;
    o.playerGateHp = playerBase->Hp();
    o.elapsedSeconds = scene.Manager().GetTimeKeeper().ElapsedTime();
    o.defeatedEnemies = defeated;
    return o;
}

}  // namespace tarvik_test::battle
