/*
 * Checks how a battle's spirit gauge and its enemy waves behave over time. The spirit part
 * charges, spends and ranks up the gauge while counting the events it streams, then follows a
 * flash that flies to the corner and returns to its pool. The wave part goes from stage rows to
 * triggers, which decide when an entry is due, through a standby queue that sends one entry per
 * update, to tagged soldiers whose deaths are counted. That count in turn opens triggers gated by
 * other rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSpiritEffectController.h"
#include "game/battle/EnemySource.h"
#include "game/battle/EnemyStandbyManager.h"
#include "game/battle/SpiritManager.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;

namespace {

engine::JsonListPtr Rows(const std::string& json) {
    return engine::Json::Parse(json).AsList();
}

// ---- spirit ----

struct SpiritLog {
    int changes = 0, rankUps = 0;
    engine::rx::Disposable a, b;
    // The callbacks hold this, so the log must stay where it is and end its subscriptions before
    // its counters go. Declared after the manager in a test, it is also destroyed before it.
    explicit SpiritLog(SpiritManager& s)
        : a(s.OnSpiritChangedAsObservable().Subscribe([this](engine::rx::Unit) { ++changes; })),
          b(s.OnRankUpAsObservable().Subscribe([this](engine::rx::Unit) { ++rankUps; })) {}
    ~SpiritLog() {
        a.Dispose();
        b.Dispose();
    }
};

TEST(SpiritManager, RanksRaiseTheLimitAndRateInFloat) {
    // Each rank adds a fifth of the base limit, and the result is cut to a whole number: 333 × 1.2
    // is 399.6, which gives 399.
    struct Case {
        int base, rank, limit;
    } cases[] = {
        {1000, 0, 1000}, {1000, 1, 1200}, {1000, 5, 2000}, {1000, 25, 6000}, {333, 1, 399}};
    for (const auto& c : cases) {
        SpiritManager s;
        s.Initialize(c.base, 10);
        for (int i = 0; i < c.rank; ++i) s.RankUp();
        EXPECT_EQ(s.Limit(), c.limit) << c.base << " at rank " << c.rank;
    }
    SpiritManager s;
    s.Initialize(1000, 10);
    // Thirty calls get no further than rank 25. The ranked rate is then 12.5, a quarter above the
    // base, while SpiritPerSeconds still returns the base 10.
    for (int i = 0; i < 30; ++i) s.RankUp();
    EXPECT_EQ(s.Rank(), 25);
    EXPECT_FLOAT_EQ(s.RankSpiritPerSeconds(), 12.5f);
    EXPECT_FLOAT_EQ(s.SpiritPerSeconds(), 10);
    EXPECT_FALSE(s.CanRankUp());
}

TEST(SpiritManager, ClampsAndStreamsTheWholeValueOnly) {
    SpiritManager s;
    // Two logs tell the streams apart: Initialize starts new ones, so the log made before it stays
    // at 0 to the end and the one made after it sees the events.
    SpiritLog log(s);
    s.Initialize(100, 24);  // 0.4 per frame at a sixtieth of a second
    SpiritLog fresh(s);
    EXPECT_EQ(fresh.changes, 0) << "Initialize fires nothing";
    s.Charge(10);
    EXPECT_EQ(fresh.changes, 1);
    s.Charge(0.4f);
    EXPECT_EQ(fresh.changes, 1) << "10.4 still shows 10";
    // Fractions are kept although only whole values are streamed: 10.4 + 0.8 is 11.2, so the shown
    // value goes from 10 to 11 and one event fires.
    s.Charge(0.8f);
    EXPECT_EQ(s.Value(), 11);
    EXPECT_EQ(fresh.changes, 2);
    s.Consume(500);
    EXPECT_EQ(s.Value(), 0);
    s.Charge(1000);
    EXPECT_EQ(s.Value(), 100);
    s.RankUp();
    EXPECT_EQ(s.Value(), 100) << "a rank-up keeps the spirit";
    EXPECT_EQ(fresh.rankUps, 1);
    const int before = fresh.changes;
    // The rank-up raised the limit to 120, so the first call has something to fill and the second
    // does not, yet both are counted.
    s.FullCharge();
    s.FullCharge();
    EXPECT_EQ(fresh.changes, before + 2) << "a full charge always fires";
    EXPECT_EQ(log.changes, 0) << "listeners of the previous battle hear nothing";
    for (int i = 0; i < 30; ++i) s.RankUp();
    const int ups = fresh.rankUps;
    s.RankUp();
    EXPECT_EQ(fresh.rankUps, ups) << "nothing past rank 25";
}

TEST(SpiritEffectFlight, EndsAtTheCornerAndFliesAgainOnTheNextShow) {
    GameBattleScene scene;
    engine::Node* cameraNode = engine::Node::Create("Main Camera");
    cameraNode->SetTag("MainCamera");
    cameraNode->SetPosition({0, 0, -10});
    cameraNode->AddComponent<engine::Camera>();
    EffectManager& pool = scene.Effects();
    engine::Node* flash = pool.Dequeue(EffectManager::EffectType::GetSpirit);
    auto* flight = flash->AddComponent<BattleSpiritEffectController>();
    // The same node and component fly twice, which shows that a finished flight leaves nothing
    // behind that stops the next one.
    for (int show = 0; show < 2; ++show) {
        flash->SetActive(true);
        flash->SetPosition({-3, -2, 0});
        ASSERT_TRUE(scene.Runtime().RunUntil([&] { return !flash->ActiveSelf(); }, 3000))
            << "show " << show;
        EXPECT_EQ(flash->Parent(), pool.GetNode()) << "given back, not destroyed";
        EXPECT_LT(flight->rate, 1.0f);
        // Besides checking that the pool hands out the same flash, this takes it from the queue
        // for the next round.
        EXPECT_EQ(pool.Dequeue(EffectManager::EffectType::GetSpirit), flash);
    }
}

// ---- waves ----

struct WaveField {
    GameBattleScene scene;
    BattleSoldier* base = nullptr;
    std::unique_ptr<EnemySource> source;
    WaveField() {
        scene.Template(201);
        base = scene.SortieEnemy(201, 2001, 6);
        base->SetMoveSpeedPerSeconds(0);
        source = std::make_unique<EnemySource>(scene.Manager());
    }
    // Rows with id, enemy 2001 and the given columns.
    static void StageRows(const std::string& rowsJson) {
        MasterStageEnemyRepository::UpdateById(Rows(rowsJson));
    }
    std::vector<BattleSoldier*> Entered(std::int64_t entryId) {
        std::vector<BattleSoldier*> out;
        for (Vornex::Soldier* s : scene.Manager().GetSoldierController().GetSoldierListWidthTag(
                 "Entry" + std::to_string(entryId)))
            out.push_back(static_cast<BattleSoldier*>(s));
        return out;
    }
    // The source is updated by hand after the step, so it sees the elapsed time of the new frame.
    void Frame() {
        scene.Step();
        source->Update();
    }
};

TEST(EnemyTrigger, CountsStartIntervalsAndTheEnd) {
    WaveField w;
    MasterStageEnemyRepository::DeleteAll();
    WaveField::StageRows(R"([{"id":11,"enemyId":2001,"totalEnemyPopCount":3,"popupStartMsec":0,
        "repopMinMsec":500,"repopMaxMsec":1000,"conditionEnemyBaseHealth":10000}])");
    auto row = MasterStageEnemyRepository::FindById(11);
    auto trigger = EnemySourceTrigger::CreateFromStageEnemyEntity(*row, nullptr, 0);
    w.scene.Start();
    std::vector<float> fired;
    // 400 frames are about 6.7 s, while three appearances need some 2 s at most, so a fourth would
    // show up in the count.
    for (int frame = 0; frame < 400; ++frame) {
        w.scene.Step();
        if (trigger->ShouldDispatchSoldiers(w.scene.Manager()))
            fired.push_back(w.scene.Manager().GetTimeKeeper().ElapsedTime());
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_LT(fired[0], 0.02f) << "the first appearance waits for no interval";
    for (std::size_t i = 1; i < fired.size(); ++i) {
        EXPECT_GE(fired[i] - fired[i - 1], 0.5f - 0.02f);
        EXPECT_LE(fired[i] - fired[i - 1], 1.0f + 0.02f);
    }
    EXPECT_TRUE(trigger->Finished());
    // The count starts at 1 and goes up with each firing, so the first firing leaves it at 2 and
    // the third at 4.
    EXPECT_EQ(trigger->GetPulledCount(), 4);
}

TEST(EnemyTrigger, EndlessHpBorderAndGating) {
    WaveField w;
    MasterStageEnemyRepository::DeleteAll();
    WaveField::StageRows(R"([
        {"id":21,"enemyId":2001,"totalEnemyPopCount":0,"repopMinMsec":100,"repopMaxMsec":100,
         "conditionEnemyBaseHealth":10000},
        {"id":22,"enemyId":2001,"totalEnemyPopCount":1,"conditionEnemyBaseHealth":5000},
        {"id":23,"enemyId":2001,"totalEnemyPopCount":1,"conditionEnemyBaseHealth":10000,
         "conditionEnemyIds":24},
        {"id":24,"enemyId":2001,"totalEnemyPopCount":2,"conditionEnemyBaseHealth":10000},
        {"id":25,"enemyId":2001,"totalEnemyPopCount":1,"conditionEnemyBaseHealth":10000,
         "conditionEnemyIds":21}])");
    const int full = w.base->Hp();
    // The starting hit points are passed as the whole against which a border is measured: 10000
    // stands for all of them and 5000 for half, so row 22 waits for full / 2.
    auto make = [&](std::int64_t id) {
        return EnemySourceTrigger::CreateFromStageEnemyEntity(
            *MasterStageEnemyRepository::FindById(id), w.base, full);
    };
    auto endless = make(21), border = make(22), gated = make(23), gatedByEndless = make(25);
    w.scene.Start();
    auto& m = w.scene.Manager();
    int endlessFires = 0;
    for (int i = 0; i < 120; ++i) {
        w.scene.Step();
        endlessFires += endless->ShouldDispatchSoldiers(m);
        EXPECT_FALSE(border->ShouldDispatchSoldiers(m));
        EXPECT_FALSE(gated->ShouldDispatchSoldiers(m));
        EXPECT_FALSE(gatedByEndless->ShouldDispatchSoldiers(m));
    }
    // 120 frames are 2 s, which makes 20 firings at 0.1 s; 18 leaves room for intervals that run a
    // frame over.
    EXPECT_GE(endlessFires, 18) << "every 0.1 s without end";
    EXPECT_FALSE(endless->Finished());
    w.base->SetHp(full / 2);
    w.scene.Step();
    EXPECT_TRUE(border->ShouldDispatchSoldiers(m)) << "at once: its count went on";
    auto& standby = *EnemyStandbyManager::Of(m);
    standby.AddDeadEnemyCountByKey(21);
    w.scene.Step();
    EXPECT_TRUE(gatedByEndless->ShouldDispatchSoldiers(m)) << "an endless row: the first death";
    // Row 24 sends two enemies, so one death does not yet open row 23. Row 21 has a total of 0,
    // which means endless: there is no last death to wait for, so a single one opened row 25.
    standby.AddDeadEnemyCountByKey(24);
    w.scene.Step();
    EXPECT_FALSE(gated->ShouldDispatchSoldiers(m));
    standby.AddDeadEnemyCountByKey(24);
    w.scene.Step();
    EXPECT_TRUE(gated->ShouldDispatchSoldiers(m)) << "all of the gating row's enemies fell";
}

TEST(EnemyTrigger, ABaseThatHadNoHitPointsReadsRatioZero) {
    WaveField w;
    // The recorded total is 0, and dividing the current hit points by it gives no usable ratio. It
    // counts as 0 instead, which meets the border, so the trigger fires.
    auto trigger = std::make_shared<EnemySourceTrigger>(1, 0.0f, 0.0f, 0.0f, 0.0f, w.base, 0, 0, 1);
    w.scene.Start();
    w.scene.Step();
    EXPECT_TRUE(trigger->ShouldDispatchSoldiers(w.scene.Manager()));
}

// A trigger and dispatcher a test drives by hand.
struct HandEntry {
    struct Trigger : Vornex::ISoldierSourceTrigger {
        // The standby manager tells a first appearance from a repeat by this number: 2 is the
        // value after the first firing, and higher ones are repeats.
        int pulled = 2;
        bool ShouldDispatchSoldiers(Vornex::BattleManager&) override { return false; }
        int GetPulledCount() override { return pulled; }
    };
    std::shared_ptr<Trigger> trigger = std::make_shared<Trigger>();
    std::shared_ptr<Vornex::SoldierDispatcher> dispatcher =
        std::make_shared<Vornex::SoldierDispatcher>();
    std::shared_ptr<Vornex::SoldierSourceEntry> entry;
    int dispatched = 0;
    HandEntry(int pulled, std::vector<int>* order, int name) {
        trigger->pulled = pulled;
        // The callback notes who was sent and returns no request, so nobody enters the field and
        // only the order is tested. It holds this and the order list, so both must outlive its
        // last call.
        dispatcher->AddDispatchData(
            [this, order, name] {
                ++dispatched;
                order->push_back(name);
                return std::vector<Vornex::SoldierRequest>{};
            },
            1);
        entry = std::make_shared<Vornex::SoldierSourceEntry>(trigger, dispatcher);
    }
};

TEST(EnemyStandby, OnePerFrameFirstAppearancesFirstAndTheFieldCap) {
    WaveField w;
    auto& standby = *EnemyStandbyManager::Of(w.scene.Manager());
    std::vector<int> order;
    HandEntry again1(3, &order, 1), again2(3, &order, 2), first(2, &order, 3);
    standby.Add(again1.entry);
    standby.Add(again2.entry);
    standby.Add(first.entry);
    standby.Update();
    EXPECT_EQ(order, std::vector<int>{3}) << "a first appearance goes before the queue";
    standby.Update();
    standby.Update();
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
    // Fifty enemies on the field: only first appearances enter.
    for (int i = 0; i < 50; ++i) w.scene.SortieEnemy(201, 2001, 2);
    HandEntry later(5, &order, 4), newcomer(2, &order, 5);
    standby.Add(later.entry);
    standby.Add(newcomer.entry);
    // The first update passes over the waiting repeat and sends the newcomer; the second sends
    // nobody, so the repeat stays in the queue.
    standby.Update();
    standby.Update();
    EXPECT_EQ(order.back(), 5);
    EXPECT_EQ(later.dispatched, 0);
    EXPECT_EQ(standby.StandbyCount(), 1u);
}

TEST(EnemyWaves, AStageRowSendsTaggedEnemiesWhoseDeathsAreCounted) {
    WaveField w;
    MasterStageEnemyRepository::DeleteAll();
    WaveField::StageRows(R"([{"id":1203,"enemyId":2001,"totalEnemyPopCount":2,
        "popupStartMsec":0,"repopMinMsec":200,"repopMaxMsec":200,
        "conditionEnemyBaseHealth":10000,"powerRate":20000,"isBoss":false}])");
    w.source->ImportFromStageEnemyEntities(MasterStageEnemyRepository::FindAll(), w.base, 6);
    w.scene.Start();
    w.Frame();
    auto entered = w.Entered(1203);
    ASSERT_EQ(entered.size(), 1u) << "in the first frame of the battle";
    BattleSoldier* e = entered.front();
    EXPECT_EQ(e->SoldierTags(), (std::vector<std::string>{"Enemy", "Entry1203"}));
    EXPECT_EQ(e->EnemyId, 2001);
    EXPECT_EQ(e->DefaultHp(), 2000) << "hit points × the power rate";
    EXPECT_EQ(e->GetNode()->LocalScale().x, 0) << "the spawn effect grows the width";
    // 20 frames are 0.33 s, enough for the 0.2 s interval the second enemy waits.
    for (int i = 0; i < 20; ++i) w.Frame();
    EXPECT_EQ(w.Entered(1203).size(), 2u);
    ASSERT_TRUE(e->OnDie);
    // Called directly instead of through damage. One call must count the death for the row, add to
    // the result tally under 201 rather than the enemy id 2001, and send the figure back to its
    // pool.
    e->OnDie();
    auto& standby = *EnemyStandbyManager::Of(w.scene.Manager());
    EXPECT_EQ(standby.GetDeadEnemyCountByKey(1203), 1);
    const auto& tally =
        MediatorBetweenBattleAndResult::Of(w.scene.Runtime().Get()).DefeatedEnemies();
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0], (std::pair<std::int64_t, int>{201, 1}));
    EXPECT_FALSE(e->GetNode()->ActiveSelf()) << "back in its pool";
    // A new source is a new battle's queue: counts and waiting entries go.
    EnemySource again(w.scene.Manager());
    EXPECT_EQ(standby.GetDeadEnemyCountByKey(1203), 0);
    // The manager object is kept and only emptied, so references to it, like the one taken above,
    // stay valid.
    EXPECT_EQ(EnemyStandbyManager::Of(w.scene.Manager()), &standby);
}

TEST(EnemyWaves, AMissingRowMakesNoAppearanceAndIsReportedOnce) {
    WaveField w;
    tarvik_test::LogCapture logs;
    auto dispatcher = EnemyDispatcher::CreateDebugEnemyDispatcher(w.scene.Manager(), 0, 6, 987654);
    EXPECT_TRUE(dispatcher->Dispatch(w.scene.Manager().Random()).empty());
    EXPECT_TRUE(dispatcher->Dispatch(w.scene.Manager().Random()).empty());
    int reports = 0;
    // Capturing began before the dispatcher was made, so a report from its creation or from either
    // dispatch is counted. Matching the id leaves out unrelated errors.
    for (const auto& line : logs.Errors()) reports += line.find("987654") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
