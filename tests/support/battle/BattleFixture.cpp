/*
 * Builds and drives a scripted battle and condenses its course into a trace, a digest and an
 * outcome. The constructor makes the manager and both gates, turns the enemy summons into
 * triggered source entries and adds a driver component that calls back into the fixture. On a
 * frame, the driver's Update advances the battle frame, fields the player soldiers due and polls
 * the enemy source; its LateUpdate records the registered soldiers. Deaths return through onDie,
 * which tallies enemies or, for a gate, ends the battle. Start has to come before stepping,
 * because ScreenFrame does nothing until the battle has started.
 */
#include "tests/support/battle/BattleFixture.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "framework/battle/SoldierDispatcher.h"
#include "framework/battle/SoldierStandbyQueue.h"
#include "framework/component/ComponentBase.h"

namespace tarvik_test::battle {

// The field is centred on x 0: a distance of 1000 gives a half width of 5, so the player's gate
// stands at -5 and the enemy's at 5.
float FixtureStage::GateX(bool player) const {
    const float half = static_cast<float>(distance) * 0.01f * 0.5f;
    return player ? -half : half;
}

// FNV-1a over 64 bits. The multiplication after each byte makes order count, so the order of
// soldiers within a frame matters as well as their values.
std::uint64_t TraceDigest(const std::vector<FrameTrace>& trace) {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::uint64_t v) {
        // Shifting takes the eight bytes lowest first, so the digest does not depend on the
        // machine's byte order.
        for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ull;
    };
    for (const FrameTrace& frame : trace) {
        mix(static_cast<std::uint64_t>(frame.frame));
        mix(std::bit_cast<std::uint32_t>(frame.elapsed));
        for (const SoldierTraceRow& row : frame.soldiers) {
            mix(static_cast<std::uint64_t>(row.serial));
            mix(std::bit_cast<std::uint32_t>(row.x));
            // Going through 32 bits keeps a negative hp from being sign-extended: -1 is mixed as
            // 0x00000000ffffffff.
            mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(row.hp)));
            mix(static_cast<std::uint64_t>(row.state));
        }
    }
    return h;
}

FixtureOptions DefaultFixtureOptions() {
    FixtureOptions o;
    o.stage = FixtureStage{1, 1000, 600, 600};
    o.kinds = {
        {1001, "swordsman", 300, 40, 1, 0.8f, 0.6f, 1.0f, 0.2f, 0.25f, 0.5f, {}},
        {1002, "archer", 150, 25, 2, 0.6f, 1.8f, 1.5f, 0.15f, 0.3f, 0.6f, {}},
        {2001, "goblin", 200, 30, 1, 0.7f, 0.5f, 1.2f, 0.2f, 0.25f, 0.5f, {}},
        {2002, "ogre", 500, 60, 2, 0.4f, 0.7f, 2.0f, 0.3f, 0.4f, 0.8f, {4}},
    };
    o.enemyWave = {{2001, 3}, {2002, 1}};
    // Each row is side, kind, lane, frame. Only enemy rows may use kind 0 for a draw from
    // enemyWave; a player row with 0 would make Kind throw.
    o.summons = {
        {Side::Player, 1001, 0, 0},   {Side::Enemy, 2001, 1, 0},    {Side::Player, 1002, 1, 30},
        {Side::Enemy, 0, 0, 60},      {Side::Player, 1001, 2, 90},  {Side::Enemy, 0, 2, 120},
        {Side::Player, 1001, 0, 200}, {Side::Enemy, 0, 1, 240},     {Side::Player, 1002, 2, 300},
        {Side::Enemy, 2002, 0, 360},  {Side::Player, 1001, 1, 420}, {Side::Player, 1001, 0, 600},
        {Side::Player, 1001, 2, 700}, {Side::Player, 1002, 1, 800}, {Side::Player, 1001, 0, 900},
    };
    return o;
}

// Runs the battle screen's per-frame part and records the trace after the frame's updates.
class BattleScreenDriver : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleScreenDriver)
public:
    BattleScreenDriver() = default;
    BattleScreenDriver(const BattleScreenDriver&) = delete;
    BattleFixture* fixture = nullptr;

protected:
    void Update() override {
        if (fixture) fixture->ScreenFrame();
    }
    void LateUpdate() override {
        if (fixture) fixture->RecordTrace();
    }
};

// The gates take serials 1 and 2, so the first soldier prepared after them gets 3.
BattleFixture::BattleFixture(FixtureOptions opts) : options(std::move(opts)) {
    field = engine::Node::Create("BattleManager");
    manager = field->AddComponent<Vornex::BattleManager>();
    manager->SeedRandom(options.seed);
    playerBase = MakeGate(Side::Player);
    enemyBase = MakeGate(Side::Enemy);
    enemySource = std::make_unique<Vornex::SoldierSource>(*manager);
    for (const auto& summon : options.summons) {
        if (summon.side != Side::Enemy) continue;
        auto dispatcher = std::make_shared<Vornex::SoldierDispatcher>();
        if (summon.kind != 0) {
            // Preparing inside the lambda puts off the node and its serial until soldiers are
            // asked for. The lambda holds its own copy of the summon.
            dispatcher->AddDispatchData(
                [this, summon] {
                    FixtureSoldier* s = Prepare(Side::Enemy, summon.kind, summon.lane);
                    return std::vector<Vornex::SoldierRequest>{
                        {s, s->GetNode()->LocalPosition(), {-1, 1, 1}}};
                },
                1);
        } else {
            for (const auto& wave : options.enemyWave)
                dispatcher->AddDispatchData(
                    [this, summon, kind = wave.kind] {
                        FixtureSoldier* s = Prepare(Side::Enemy, kind, summon.lane);
                        return std::vector<Vornex::SoldierRequest>{
                            {s, s->GetNode()->LocalPosition(), {-1, 1, 1}}};
                    },
                    wave.weight);
        }
        // The trigger keeps a reference to battleFrame, so it sees each advance made by
        // ScreenFrame. The fixture cannot be copied, which keeps that reference and the captured
        // this valid.
        enemySource->AddEntry(std::make_shared<Vornex::SoldierSourceEntry>(
            std::make_shared<FrameTrigger>(battleFrame, summon.frame), dispatcher));
    }
    driverNode = engine::Node::Create("BattleScreen");
    driverNode->AddComponent<BattleScreenDriver>()->fixture = this;
}

BattleFixture::~BattleFixture() {
    // The runtime goes last; nothing of it may call back into a half-destroyed fixture.
    if (auto* driver = driverNode->GetComponent<BattleScreenDriver>()) driver->fixture = nullptr;
    for (Vornex::Soldier* s : Controller().RegisteredSoldiers())
        if (auto* f = dynamic_cast<FixtureSoldier*>(s)) f->onDie = nullptr;
    // The source's lambdas capture this and its triggers refer to battleFrame, so it is dropped
    // while both still exist.
    enemySource.reset();
}

// Returns a reference into options.kinds, so that list must not change while a caller holds it. An
// unknown id throws instead of yielding a default soldier.
const FixtureSoldierKind& BattleFixture::Kind(std::int64_t id) const {
    for (const auto& k : options.kinds)
        if (k.id == id) return k;
    throw std::invalid_argument("BattleFixture: no soldier kind " + std::to_string(id));
}

// A gate is a FixtureSoldier registered at once. Its second tag list is empty, where Prepare names
// the opposing side, and its onDie ends the battle instead of destroying the node.
FixtureSoldier* BattleFixture::MakeGate(Side side) {
    const bool player = side == Side::Player;
    engine::Node* node = engine::Node::Create(player ? "PlayerBase" : "EnemyBase");
    auto* gate = node->AddComponent<FixtureSoldier>();
    gate->serial = nextSerial++;
    if (player)
        gate->SetTags({"Player", "PlayerBase"}, {});
    else
        gate->SetTags({"Enemy", "EnemyBase"}, {});
    gate->SetGotoRight(player);
    gate->SetDamagePositionX(0.7f);
    const int hp = player ? options.stage.playerBaseHp : options.stage.enemyBaseHp;
    gate->SetHp(hp);
    gate->SetDefaultHp(hp);
    gate->onDie = [this, side](FixtureSoldier&) { OnGateFallen(side); };
    manager->AddSoldier(gate, {options.stage.GateX(player), 0, 0},
                        player ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
    return gate;
}

// Sets up a soldier without registering it. EnemyId is set for enemies only, and OnSoldierDied
// relies on that to tell the sides apart. On the default stage a player soldier in lane 2 is
// placed at (-5, -0.2, 0.02).
FixtureSoldier* BattleFixture::Prepare(Side side, std::int64_t kindId, int lane) {
    const FixtureSoldierKind& kind = Kind(kindId);
    const bool player = side == Side::Player;
    engine::Node* node = engine::Node::Create(kind.name);
    auto* s = node->AddComponent<FixtureSoldier>();
    s->serial = nextSerial++;
    s->kindId = kind.id;
    if (player) {
        s->SetTags({"Player"}, {"Enemy"});
        s->MasterCharacterId = kind.id;
    } else {
        s->SetTags({"Enemy", Vornex::SoldierTag::Entry(kind.id)}, {"Player"});
        s->EnemyId = kind.id;
    }
    s->SetGotoRight(player);
    s->SetHp(kind.hp);
    s->SetDefaultHp(kind.hp);
    s->SetAttackPower(kind.attack);
    s->SetAttackCount(kind.attackCount);
    s->SetMoveSpeedPerSeconds(kind.moveSpeedPerSeconds);
    s->SetAttackRange(kind.attackRange);
    s->SetAttackInterval(kind.attackInterval);
    s->SetDamagePositionX(kind.damagePositionX);
    s->CharacterElementList() = kind.elements;
    s->hitDelay = kind.hitDelay;
    s->attackDuration = kind.attackDuration;
    s->onDie = [this](FixtureSoldier& dead) { OnSoldierDied(dead); };
    // Lanes differ in depth only; combat reads x.
    node->SetLocalPosition({options.stage.GateX(player), -0.1f * static_cast<float>(lane),
                            0.01f * static_cast<float>(lane)});
    return s;
}

FixtureSoldier* BattleFixture::Summon(Side side, std::int64_t kind, int lane) {
    FixtureSoldier* s = Prepare(side, kind, lane);
    manager->AddSoldier(
        s, s->GetNode()->LocalPosition(),
        side == Side::Player ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
    return s;
}

void BattleFixture::Start() {
    manager->GetTimeKeeper().SetTimeScale(1);
    manager->StartBattle();
    // ScreenFrame increments before it compares, so starting from -1 makes the first battle frame
    // 0.
    battleFrame = -1;
}

// The counter moves first, so player summons and enemy triggers see the same frame number. Once
// the battle has finished the counter stands still, which keeps Outcome's frame count fixed.
void BattleFixture::ScreenFrame() {
    if (!manager->HasBattleStarted() || manager->HasBattleFinished()) return;
    ++battleFrame;
    for (const auto& summon : options.summons)
        if (summon.side == Side::Player && summon.frame == battleFrame)
            Summon(Side::Player, summon.kind, summon.lane);
    enemySource->Update();
}

void BattleFixture::RecordTrace() {
    if (!manager->HasBattleStarted()) return;
    FrameTrace row;
    row.frame = battleFrame;
    row.elapsed = manager->GetTimeKeeper().ElapsedTime();
    for (Vornex::Soldier* s : Controller().RegisteredSoldiers()) {
        auto* f = dynamic_cast<FixtureSoldier*>(s);
        // Real serials start at 1, so 0 marks a registered soldier that is not a FixtureSoldier.
        row.soldiers.push_back(
            {f ? f->serial : 0, s->CachedLocalPosition().x, s->Hp(), s->State()});
    }
    trace.push_back(std::move(row));
}

// The first gate to fall decides the result; if the other falls later, even in the same frame, it
// is ignored and FinishBattle is not called again.
void BattleFixture::OnGateFallen(Side side) {
    if (fallen) return;
    fallen = side;
    manager->FinishBattle();
}

// Appending only unseen ids keeps the order of first defeat: deaths of 2001, 2002, 2001 give
// (2001, 2), (2002, 1). Player soldiers have EnemyId 0 and are not counted.
void BattleFixture::OnSoldierDied(FixtureSoldier& soldier) {
    if (soldier.EnemyId != 0) {
        auto it = std::find_if(defeated.begin(), defeated.end(),
                               [&](auto& p) { return p.first == soldier.EnemyId; });
        if (it == defeated.end())
            defeated.emplace_back(soldier.EnemyId, 1);
        else
            ++it->second;
    }
    // Off the field, as the game's death does.
    engine::Destroy(soldier.GetNode());
}

void BattleFixture::StepFrames(int frames) {
    runtime.StepFrames(frames);
}

BattleOutcome BattleFixture::Outcome() const {
    BattleOutcome o;
    o.fallen = fallen;
    // Frames count from 0, so a last frame of 59 means 60 frames played; before the first one, -1
    // gives 0.
    o.frames = battleFrame + 1;
    o.playerGateHp = playerBase->Hp();
    o.elapsedSeconds = manager->GetTimeKeeper().ElapsedTime();
    o.defeatedEnemies = defeated;
    return o;
}

// The fallen check precedes each step, so a call after a gate has fallen steps nothing and just
// reports the outcome again.
BattleOutcome BattleFixture::RunUntilGateFalls(int maxFrames) {
    for (int i = 0; i < maxFrames && !fallen; ++i) runtime.Step();
    return Outcome();
}

}  // namespace tarvik_test::battle
