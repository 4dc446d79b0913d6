/*
 * Plays one whole battle without a screen or a player. The constructor inserts the master rows,
 * builds figure templates and two gates, and adds a driver node. In each frame the driver's Update
 * charges the spirit, tries the next scripted summon and updates the enemy source, and its
 * LateUpdate appends a trace row. RunUntilGateFalls steps the scene until a gate's OnDie sets the
 * shared result or the frame limit is reached. Several callbacks hold a pointer to the fixture, so
 * the destructor cuts them before the members go.
 */
#include "tests/support/battle/GameStageFixture.h"

#include "engine/json/Json.h"
#include "framework/component/ComponentBase.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BattleSound.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterEnemySkillRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"

namespace tarvik_test::battle {

using Tarvik::BattleSoldier;

namespace {
// The player's gate stands at -5 and the enemy's at 5, and units sortie from the player's gate.
constexpr float kGateX = 5;  // stage 1: distance 1000

// The cost is checked and consumed by ScreenFrame; the scene's SortiePlayer is given only the
// character, the place and the lane.
struct Summon {
    std::int64_t character;
    int lane;
    int cost;
};
// Units in this order, each as soon as the spirit pays for it.
const Summon kSummons[] = {{101, 0, 30}, {102, 1, 50}, {101, 2, 30}, {101, 1, 30},
                           {102, 0, 50}, {101, 2, 30}, {101, 0, 30}, {102, 2, 50},
                           {101, 1, 30}, {101, 0, 30}, {101, 2, 30}, {102, 1, 50}};

// Calls the fixture from the engine's frame loop. A null fixture turns both hooks into no-ops,
// which the destructor relies on because the node can outlive the fixture's other members.
class StageDriver : public Vornex::ComponentBase {
    ENGINE_COMPONENT(StageDriver)
public:
    StageDriver() = default;
    StageDriver(const StageDriver&) = delete;
    GameStageFixture* fixture = nullptr;

protected:
    void Update() override {
        if (fixture) fixture->ScreenFrame();
    }
    void LateUpdate() override {
        if (fixture) fixture->RecordTrace();
    }
};

engine::JsonListPtr Rows(const char* json) {
    return engine::Json::Parse(json).AsList();
}
}  // namespace

void GameStageFixture::WriteStageRows() {
    using namespace Tarvik;
    // The ids are referred to below: characters 101 and 102 use skills 1 and 2, enemies 2001 and
    // 2002 use skills 3 and 4.
    MasterSkillRepository::Insert(Rows(R"([
        {"id":1,"typeId":6,"option1":5000,"elementIds":"9999","attackCorrection":10000,
         "skillWaitTime":800},
        {"id":2,"typeId":14,"option1":4000,"elementIds":"9999","attackCorrection":8000,
         "targetCount":2,"skillWaitTime":1000},
        {"id":3,"typeId":10,"option1":3000,"elementIds":"1,2","option2":7000,"option3":2000,
         "attackCorrection":10000,"skillWaitTime":900},
        {"id":4,"typeId":8,"option1":2500,"elementIds":"9999","option2":1500,
         "attackCorrection":12000,"skillWaitTime":900}])"));
    MasterCharacterSkillRepository::Insert(Rows(R"([
        {"id":1,"characterId":101,"skillId":1,"skillMotionId":1},
        {"id":2,"characterId":102,"skillId":2,"skillMotionId":0}])"));
    MasterEnemySkillRepository::Insert(Rows(R"([
        {"id":1,"enemyId":2001,"skillId":3,"skillMotionId":1},
        {"id":2,"enemyId":2002,"skillId":4,"skillMotionId":0}])"));
    MasterCharacterElementRepository::Insert(Rows(R"([
        {"id":1,"characterId":101,"elementId":1},{"id":2,"characterId":102,"elementId":2},
        {"id":3,"characterId":201,"elementId":5}])"));
    // Rows 1 and 3 share enemy 2001, rows 2 and 4 share enemy 2002, so a wave is told apart by its
    // row id and not by its enemy.
    MasterStageEnemyRepository::Insert(Rows(R"([
        {"id":1,"stageId":1,"enemyId":2001,"totalEnemyPopCount":4,"popupStartMsec":0,
         "repopMinMsec":2000,"repopMaxMsec":4000,"conditionEnemyBaseHealth":10000,
         "sortieBackLine":0,"sortieFrontLine":3,"powerRate":10000},
        {"id":2,"stageId":1,"enemyId":2002,"totalEnemyPopCount":0,"popupStartMsec":5000,
         "repopMinMsec":3000,"repopMaxMsec":6000,"conditionEnemyBaseHealth":10000,
         "sortieBackLine":0,"sortieFrontLine":3,"powerRate":12000},
        {"id":3,"stageId":1,"enemyId":2001,"totalEnemyPopCount":2,"popupStartMsec":0,
         "repopMinMsec":1000,"repopMaxMsec":1500,"conditionEnemyBaseHealth":10000,
         "conditionEnemyIds":1,"sortieBackLine":1,"sortieFrontLine":1,"powerRate":15000,
         "isShockwave":true},
        {"id":4,"stageId":1,"enemyId":2002,"totalEnemyPopCount":3,"popupStartMsec":0,
         "repopMinMsec":500,"repopMaxMsec":900,"conditionEnemyBaseHealth":5000,
         "sortieBackLine":0,"sortieFrontLine":3,"powerRate":10000}])"));
}

GameStageFixture::GameStageFixture(int seed) {
    WriteStageRows();
    // Seeded before the templates, gates and enemy source are made, so random draws from here on
    // follow the seed.
    scene.Manager().SeedRandom(seed);
    scene.Template(101);
    scene.Template(102);
    scene.Template(201);
    playerBase = MakeGate(Side::Player);
    enemyBase = MakeGate(Side::Enemy);
    spirit.Initialize(300, 12);
    enemySource = std::make_unique<Tarvik::EnemySource>(scene.Manager());
    // The rows must be inserted and the enemy gate made by now, as both are handed over here.
    enemySource->ImportFromStageEnemyEntities(Tarvik::MasterStageEnemyRepository::FindAll(),
                                              enemyBase, kGateX);
    // Sounds gather here until RecordTrace takes them, so one played after this frame's LateUpdate
    // lands in the next row.
    soundWatch = Tarvik::BattleSound::Of(scene.Runtime().Get())
                     .OnPlayedAsObservable()
                     .Subscribe([this](Tarvik::SoundNameEnum s) {
                         soundsThisFrame.push_back(static_cast<int>(s));
                     });
    driverNode = engine::Node::Create("BattleScreenDriver");
    driverNode->AddComponent<StageDriver>()->fixture = this;
    scene.Start();
}

// The scene is declared first and so destroyed last, after the trace, the spirit and the sound
// list. Callbacks that could still reach those through the fixture are cut here first.
GameStageFixture::~GameStageFixture() {
    soundWatch.Dispose();
    if (auto* driver = driverNode->GetComponent<StageDriver>()) driver->fixture = nullptr;
    for (Vornex::Soldier* s : scene.Manager().GetSoldierController().RegisteredSoldiers())
        if (auto* b = dynamic_cast<BattleSoldier*>(s)) b->OnDie = nullptr;
    enemySource.reset();
}

BattleSoldier* GameStageFixture::MakeGate(Side side) {
    const bool player = side == Side::Player;
    BattleSoldier* gate = scene.MakeGate(player, player ? -kGateX : kGateX, player ? 900 : 700);
    gate->OnDie = [this, side] {
        // Only the first gate to fall counts. If the other dies later, the result stays and the
        // battle is not finished twice.
        if (fallen) return;
        fallen = side;
        scene.Manager().FinishBattle();
    };
    return gate;
}

void GameStageFixture::ScreenFrame() {
    // battleFrame moves only while the battle runs, so it stays at -1 before the start and the
    // first battle frame is 0.
    if (!scene.Manager().HasBattleStarted() || scene.Manager().HasBattleFinished()) return;
    ++battleFrame;
    spirit.ChargeBySeconds(scene.Manager().GetTimeKeeper().ScaledDeltaTime());
    // The list repeats: with 12 entries, nextSummon 12 gives entry 0 again. The order is strict,
    // so a unit costing 50 is waited for even when 30 would pay for the one after it.
    const Summon& next = kSummons[nextSummon % std::size(kSummons)];
    if (spirit.Value() >= next.cost) {
        // A refused sortie costs nothing and keeps its place, so the same entry is tried again in
        // a later frame.
        if (BattleSoldier* s = scene.SortiePlayer(next.character, -kGateX, next.lane)) {
            spirit.Consume(next.cost);
            ++summoned;
            ++nextSummon;
            s->OnDie = [this, held = engine::Ref<BattleSoldier>(s)] {
                if (BattleSoldier* b = held.Get())
                    Tarvik::BattlePoolManager::Of(scene.Runtime().Get())
                        .DeleteCharacter(b->GetNode());
            };
        }
        // Checked after the count has gone up, so rank-ups fall at 3, 7 or 11 units summoned.
        if (spirit.CanRankUp() && summoned % 4 == 3) spirit.RankUp();
    }
    enemySource->Update();
}

void GameStageFixture::RecordTrace() {
    StageTraceRow row;
    row.frame = battleFrame;
    row.spirit = spirit.Value();
    row.activeEffects = scene.Effects().ActiveCount();
    row.sounds = std::move(soundsThisFrame);
    // A moved-from vector has no promised content, so it is cleared before the next frame's
    // sounds.
    soundsThisFrame.clear();
    for (Vornex::Soldier* s : scene.Manager().GetSoldierController().RegisteredSoldiers()) {
        // Soldiers are numbered from 1 in the order they are first seen, because addresses would
        // differ between runs and spoil a comparison of traces. A soldier object that is reused
        // keeps its number.
        auto [it, added] = serials.try_emplace(s, nextSerial);
        if (added) ++nextSerial;
        row.soldiers.push_back({it->second, s->CachedLocalPosition().x, s->Hp(), s->State()});
    }
    trace.push_back(std::move(row));
}

StageOutcome GameStageFixture::RunUntilGateFalls(int maxFrames) {
    // When maxFrames runs out first, fallen stays empty in the outcome.
    for (int i = 0; i < maxFrames && !fallen; ++i) scene.Step();
    StageOutcome o;
    o.fallen = fallen;
    // Turns the last frame's index into a count: last frame 99 gives 100, and a battle that never
    // ran gives -1 + 1 = 0.
    o.frames = battleFrame + 1;
    o.summoned = summoned;
    o.defeated =
        Tarvik::MediatorBetweenBattleAndResult::Of(scene.Runtime().Get()).DefeatedEnemies();
    return o;
}

}  // namespace tarvik_test::battle
