/*
 * Drives BattleSoldier objects through a scripted battle scene and checks them after set numbers
 * of frames. A sortie turns master rows and a skeleton template into a registered soldier, its
 * attacks leave as AttackData through an event, and damage comes in by AddDamagedAttackData and is
 * settled by ResolveDamage. Later tests follow what that damage starts: knock-backs, stops, number
 * labels, sparks, death and reuse of the pooled figure. Many tests share a two-soldier duel held
 * in place. Rows sit in static repositories, so a row or template has to be there before the
 * sortie or Initialize that reads it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/json/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldLabel.h"
#include "game/battle/BattleCameraController.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/DamageLabelControllerTest.h"
#include "game/battle/SoldierEffectManager.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::FixtureSkeleton;
using tarvik_test::battle::GameBattleScene;
using State = Vornex::Soldier::StateEnum;

namespace {

// The text must be a JSON array, the form in which the repositories take their rows.
engine::JsonListPtr Rows(const char* json) {
    return engine::Json::Parse(json).AsList();
}

// Records every attack a soldier launches.
struct AttackLog {
    std::vector<Vornex::AttackData> attacks;
    // The handler captures this, so the log must stay where it was built, neither copied nor
    // moved, while the soldier can still attack.
    explicit AttackLog(Vornex::Soldier& s) {
        s.OnAttackDataCreated.Subscribe(
            this, [this](const Vornex::AttackData& a) { attacks.push_back(a); });
    }
};

// Hp is cut down and attack is raised: 3 × 0.1 is 0.3, which gives 0 hp but 1 attack, so neither
// goes to the nearest whole number. The cases with whole products depend on the multiplication
// being done in single precision.
TEST(BattleSoldierSortie, StatsAreRoundedInFloatAsTheSortieSays) {
    struct Case {
        int hp, attack;
        float ratio;
        int wantHp, wantAttack;
    } cases[] = {
        {101, 33, 1.5f, 151, 50},      // the fraction of hp dropped, attack raised
        {10, 100, 0.7f, 7, 70},        // 10 × 0.7f is exactly 7 in float (6 in double)
        {1000, 100, 1.1f, 1100, 110},  // 100 × 1.1f is 110 in float (111 in double)
        {3, 3, 0.1f, 0, 1},
    };
    // Each case has its own scene and inserts its own row under the same id 3001, so no soldier of
    // one case meets those of another.
    for (const auto& c : cases) {
        GameBattleScene scene;
        MasterEnemyRepository::Insert(
            Rows(("[{\"id\":3001,\"characterId\":201,\"hp\":" + std::to_string(c.hp) +
                  ",\"attack\":" + std::to_string(c.attack) + "}]")
                     .c_str()));
        BattleSoldier* s = scene.SortieEnemy(201, 3001, 2, 0, c.ratio);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Hp(), c.wantHp) << c.hp << " × " << c.ratio;
        EXPECT_EQ(s->AttackPower(), c.wantAttack) << c.attack << " × " << c.ratio;
        // DefaultHp holds the scaled value too: 151 in the first case, not the row's 101.
        EXPECT_EQ(s->DefaultHp(), c.wantHp);
    }
}

TEST(BattleSoldierSortie, TakesSpeedsAndCountsFromTheCharacterRow) {
    GameBattleScene scene;
    BattleSoldier* s = scene.SortiePlayer(102, -3);
    ASSERT_NE(s, nullptr);
    // 300 × 0.01 × 0.2 makes 0.6 per second.
    EXPECT_FLOAT_EQ(s->MoveSpeedPerSeconds(), 300 * 0.01f * 0.2f);
    EXPECT_FLOAT_EQ(s->AttackInterval(), 1.2f);
    EXPECT_EQ(s->AttackCount(), 999);  // a target count of 0
    EXPECT_TRUE(s->GotoRight());
    EXPECT_EQ(s->TargetSoldierTags(), std::vector<std::string>{"Enemy"});
    EXPECT_EQ(s->Hp(), 1000);
}

// A sortie without its enemy row or its character row logs an error naming the id and returns
// null. The soldier controller must be empty afterwards, so that a failed sortie leaves no
// half-made soldier in the battle.
TEST(BattleSoldierSortie, MissingRowsGiveNoSoldier) {
    GameBattleScene scene;
    // The capture has to exist before the sorties, which log while they fail.
    tarvik_test::LogCapture log;
    EXPECT_EQ(scene.SortieEnemy(201, 9999, 2), nullptr);
    EXPECT_TRUE(log.HasError("no enemy row 9999"));
    EXPECT_EQ(scene.SortiePlayer(555, -2), nullptr);
    EXPECT_TRUE(log.HasError("no character row 555"));
    EXPECT_TRUE(scene.Manager().GetSoldierController().RegisteredSoldiers().empty());
}

TEST(BattleSoldierSortie, RangesComeFromTheBonesAFrameLater) {
    GameBattleScene scene;
    FixtureSkeleton band;
    band.attackRange = 1.8f;
    band.nonAttackRange = 0.9f;
    band.collision = 0.3f;
    // Figures of character 102 get this skeleton; 101 keeps the default one, with an attack range
    // of 0.6 and a non-attack range of 0.
    scene.Template(102, band);
    BattleSoldier* front = scene.SortiePlayer(101, -3);
    BattleSoldier* ranged = scene.SortiePlayer(102, -3);
    EXPECT_EQ(ranged->AttackRange(), 0);  // not read yet
    EXPECT_EQ(ranged->DamagePositionX(), 0);
    // One frame is enough to read the bones. Code that asks for a range in the frame of the sortie
    // gets 0.
    scene.Step();
    EXPECT_FLOAT_EQ(front->AttackRange(), 0.6f);
    EXPECT_EQ(front->NonAttackRange(), 0);
    EXPECT_FLOAT_EQ(ranged->AttackRange(), 1.8f);
    EXPECT_FLOAT_EQ(ranged->NonAttackRange(), 0.9f);
    EXPECT_FLOAT_EQ(ranged->DamagePositionX(), 0.3f);
    EXPECT_FLOAT_EQ(ranged->NullTopPosition().y, 1.2f);
}

// The second soldier in a lane stands 0.01 further along negative z than the first, and another
// lane counts from 0 again.
TEST(BattleSoldierSortie, SortieZCountsTheLanesSoldiersAndTheSpawnGrowsInSixFrames) {
    GameBattleScene scene;
    BattleSoldier* a = scene.SortiePlayer(101, -3, 1);
    BattleSoldier* b = scene.SortiePlayer(101, -3, 1);
    BattleSoldier* c = scene.SortiePlayer(101, -3, 2);
    EXPECT_FLOAT_EQ(a->GetNode()->LocalPosition().z, 0);
    EXPECT_FLOAT_EQ(b->GetNode()->LocalPosition().z, -0.01f);
    EXPECT_FLOAT_EQ(c->GetNode()->LocalPosition().z, 0);
    BattleSoldier* e = scene.SortieEnemy(201, 2001, 3);
    // An enemy is mirrored by a negative x scale, so its growth runs from −0.2 to −1, while a
    // player soldier ends at 1.
    EXPECT_FLOAT_EQ(e->GetNode()->LocalScale().x, 0.2f * -1);
    scene.Step(4);
    EXPECT_FLOAT_EQ(e->GetNode()->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(a->GetNode()->LocalScale().x, 1);
    // Four soldiers have sortied but three spawn effects are pooled, as many as there are player
    // soldiers.
    EXPECT_EQ(scene.Effects().Pooled(EffectManager::EffectType::SpawnUnit).size(), 3u);
}

// A player soldier that meets an enemy at once and attacks.
struct Duel {
    GameBattleScene scene;
    BattleSoldier* unit = nullptr;
    BattleSoldier* enemy = nullptr;
    // The template is set before the sortie because the figure is made from it. With both speeds
    // at 0 the two stay 0.5 apart, inside the default reach of 0.6 and inside the 0.4 to 1.0 band
    // used below, so attacks begin without any approach.
    explicit Duel(FixtureSkeleton unitSkeleton = {}) {
        scene.Template(101, unitSkeleton);
        unit = scene.SortiePlayer(101, 0);
        enemy = scene.SortieEnemy(201, 2001, 0.5f);
        unit->SetMoveSpeedPerSeconds(0);
        enemy->SetMoveSpeedPerSeconds(0);
        scene.Start();
    }
};

TEST(BattleSoldierAttack, FrontAndBandAttacksFollowTheBones) {
    FixtureSkeleton band;
    band.attackRange = 1.0f;
    band.nonAttackRange = 0.4f;
    for (bool withBand : {false, true}) {
        Duel duel(withBand ? band : FixtureSkeleton{});
        AttackLog log(*duel.unit);
        // The run stops at the first attack or after 200 frames, so the assertion below tells an
        // attack from a timeout.
        duel.scene.Runtime().RunUntil([&] { return !log.attacks.empty(); }, 200);
        ASSERT_FALSE(log.attacks.empty());
        const Vornex::AttackData& a = log.attacks.front();
        // Windows are centre and width: 0..0.6 ahead, or the band 0.4..1.0.
        EXPECT_FLOAT_EQ(a.Position().x, withBand ? 0.7f : 0.3f);
        EXPECT_FLOAT_EQ(a.Width(), 0.6f);
        // Parameter 0 names the attacking character and parameter 1 the kind of attack, which is
        // "0" for a plain one.
        EXPECT_EQ(a.Parameters()[0], "101");
        EXPECT_EQ(a.Parameters()[1], "0");
    }
}

// One attack animation carries three hit events. Each must launch its own attack with the skill's
// target count and the full doubled power, 40 × 2 = 80 and not a share of it, while the skill
// itself runs once.
TEST(BattleSoldierAttack, ThreeHitEventsExecuteTheSkillOnceWithFullPowerEach) {
    FixtureSkeleton triple;
    triple.hitTimes = {0.1f, 0.2f, 0.3f};
    Duel duel(triple);
    MasterCharacterSkillRepository::Insert(
        Rows(R"([{"id":1,"characterId":101,"skillId":77,"skillMotionId":1}])"));
    duel.unit->Initialize(101, 0);  // rows are read at Initialize
    auto skill = std::make_shared<MasterSkillEntity>();
    // The hook below hands this entity over directly, so the test inserts no row for skill 77.
    skill->SetField(
        engine::Json::Parse(R"({"id":77,"targetCount":2,"skillWaitTime":900})").AsDict());
    int choices = 0;
    duel.scene.Skills().choose = [&](BattleSoldier& s) -> std::shared_ptr<MasterSkillEntity> {
        // The hook gets whichever soldier is choosing; without this check an enemy could use up
        // the single choice.
        if (!s.ContainsSoldierTag("Player")) return nullptr;
        // The first attack fires the skill with a one-attack doubling.
        if (choices++ > 0) return nullptr;
        // The false flag marks a pair that one attack uses up, all three of its hits included. A
        // true flag marks one that stays.
        s.AttackMultiplyList().emplace_back(false, 2.0f);
        return skill;
    };
    AttackLog log(*duel.unit);
    // Four entries are needed: three hits of the skill attack and the first of the attack after
    // it.
    duel.scene.Runtime().RunUntil([&] { return log.attacks.size() >= 4; }, 600);
    ASSERT_GE(log.attacks.size(), 4u);
    EXPECT_EQ(duel.scene.Skills().executions, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(log.attacks[i].Power(), 80) << i;
        EXPECT_EQ(log.attacks[i].Count(), 2);
        EXPECT_EQ(log.attacks[i].Parameters()[1], "SpecialAttack");
    }
    // The next attack is a plain one: the one-attack pair is gone.
    EXPECT_EQ(log.attacks[3].Power(), 40);
    EXPECT_EQ(log.attacks[3].Parameters()[1], "0");
    // The three hits together make a single chat request.
    EXPECT_EQ(duel.scene.Chat().Requests().size(), 1u);
}

// With the flag set to true the pair survives its first use: 40 × 1.5 = 60 on the first attack and
// again on the second.
TEST(BattleSoldierAttack, AKeptMultiplierAppliesToEveryAttack) {
    Duel duel;
    duel.unit->AttackMultiplyList().emplace_back(true, 1.5f);
    AttackLog log(*duel.unit);
    duel.scene.Runtime().RunUntil([&] { return log.attacks.size() >= 2; }, 600);
    ASSERT_GE(log.attacks.size(), 2u);
    EXPECT_EQ(log.attacks[0].Power(), 60);
    EXPECT_EQ(log.attacks[1].Power(), 60);
}

TEST(BattleSoldierAttack, AFigureWithoutItsAnimationsIsReportedOnceAndItsAttackEnds) {
    FixtureSkeleton bare;
    bare.withSkill = false;
    GameBattleScene scene;
    tarvik_test::LogCapture log;
    // A figure with no skeleton at all.
    engine::Node* plain = engine::Node::Create("plain", nullptr);
    // The soldier component goes onto an inactive node, which is switched on only once the
    // component is in place.
    plain->SetActive(false);
    plain->AddComponent<BattleSoldier>();
    BattleSoldier* s = plain->GetComponent<BattleSoldier>();
    plain->SetActive(true);
    s->Initialize(101, 0);
    // This figure is built by hand: Initialize takes the character, SetSortieParameter the tags,
    // and AddSoldier then puts it into the battle with its position and scale.
    ASSERT_TRUE(s->SetSortieParameter({"Player"}, 1));
    scene.Manager().AddSoldier(s, {0, 0, 0}, {1, 1, 1});
    scene.SortieEnemy(201, 2001, 0.3f)->SetMoveSpeedPerSeconds(0);
    s->SetMoveSpeedPerSeconds(0);
    // Without bones there is no range to read, so it is set by hand. The enemy at 0.3 lies within
    // 0.6, so an attack is due.
    s->SetAttackRange(0.6f);
    scene.Start();
    scene.Step(120);
    // Over 120 frames the missing skeleton can be met again and again, yet one report is allowed.
    // The attack state must also end although no animation can finish it.
    int reports = 0;
    for (const auto& e : log.Errors())
        reports += e.find("'plain': no skeleton") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_NE(s->State(), State::Attacking);
    EXPECT_FALSE(s->IsAttacking());
}

// Thresholds are shares of the full hp in ten-thousandths: 7000 and 3000 of 1000 hp are 700 and
// 300. One resolved hit uses up one threshold at most, even when hp falls past both, and the next
// hit then uses the second. With both spent, only a hit that leaves 0 hp knocks the soldier back.
TEST(BattleSoldierDamage, ThresholdsKnockBackOnceEachAndThenOnlyWhenLethal) {
    Duel duel;
    BattleSoldier* e = duel.enemy;  // 1000 hp, rows 7000 and 3000
    // With no attack power on either side, hp changes come from hit() alone and run 1000, 200,
    // 190, 180, 0.
    duel.unit->SetAttackPower(0);
    e->SetAttackPower(0);
    // Queues one attack and resolves it at once, so the outcome can be checked without stepping a
    // frame.
    auto hit = [&](int power) {
        Vornex::AttackData a({0, 0, 0}, 1, power, 1, std::vector<std::string>{"Enemy"});
        a.Parameters()[0] = "0";
        a.Parameters()[1] = "0";
        e->AddDamagedAttackData(a);
        e->ResolveDamage();
    };
    // Each knock-back has to be over before the next hit, or IsDamaging could not tell a new one
    // from the old.
    auto waitKnockBackEnd = [&] {
        duel.scene.Runtime().RunUntil([&] { return !e->IsDamaging(); }, 120);
    };
    hit(800);  // 1000 → 200 passes the first threshold only
    EXPECT_EQ(e->KnockBackCounter(), 1);
    EXPECT_TRUE(e->IsDamaging());
    waitKnockBackEnd();
    hit(10);  // below the second threshold already
    EXPECT_EQ(e->KnockBackCounter(), 2);
    waitKnockBackEnd();
    hit(10);
    EXPECT_FALSE(e->IsDamaging());
    EXPECT_EQ(e->KnockBackCounter(), 2);
    hit(180);
    EXPECT_TRUE(e->IsDamaging());
    EXPECT_EQ(e->Hp(), 0);
}

// At scale 1 a frame multiplies the velocity by 0.9 and −0.85. Scales 2 and 0 both use the squared
// sizes, 0.9² = 0.81 and 0.85² = 0.7225, while y still turns its sign once.
TEST(BattleSoldierDamage, BounceFactorsFollowTheTimeScale) {
    struct Case {
        float scale;
        float vx, vy;
    } cases[] = {{1, 0.9f, -0.85f}, {2, 0.81f, -0.7225f}, {0, 0.81f, -0.7225f}};
    for (const auto& c : cases) {
        Duel duel;
        BattleSoldier* e = duel.enemy;
        duel.scene.Step();
        e->StartKnockBacking();  // blow-off: (−5 d, 5, 0), d = −1 for an enemy
        ASSERT_EQ(e->KnockBackVelocity().x, 5);
        // The position is taken before the clock changes, to show that at scale 0 the velocity
        // decays although the soldier does not move.
        const float x0 = e->CachedLocalPosition().x;
        duel.scene.Manager().GetTimeKeeper().SetTimeScale(c.scale);
        duel.scene.Step();
        EXPECT_FLOAT_EQ(e->KnockBackVelocity().x, 5 * c.vx) << c.scale;
        EXPECT_FLOAT_EQ(e->KnockBackVelocity().y, 5 * c.vy) << c.scale;
        if (c.scale == 0) {
            EXPECT_EQ(e->CachedLocalPosition().x, x0);
            // 5 × 0.81ⁿ falls below 0.001 after 41 frames, so 100 more are ample for the velocity,
            // yet the knock-back itself does not end.
            duel.scene.Step(100);
            EXPECT_TRUE(e->IsDamaging());  // the battle clock stands still
            EXPECT_LT(std::abs(e->KnockBackVelocity().x), 1e-3f);
        }
    }
}

// The figure is back in the pool and the spirit is credited before OnDie is called. The checks sit
// inside the handler because only there do they see the state at the moment of the call.
TEST(BattleSoldierDamage, ALethalKnockBackEndsWithRemovalDeathEffectSpiritAndOnDie) {
    Duel duel;
    BattleSoldier* e = duel.enemy;
    std::vector<std::string> order;
    e->OnDie = [&] {
        order.push_back("OnDie");
        EXPECT_EQ(e->GetNode()->Parent()->Name(), "CharactersPool");
        EXPECT_EQ(duel.scene.Presenter().Spirit(), 30);
    };
    // The ratio of 2 is part of the 30 spirit expected above. It has to be back at 1 after death,
    // or the next sortie of this figure would start with it.
    e->SetSpiritPowerRatio(2);
    // 1 hp meets a power of 5: hp stops at 0 and does not go negative.
    e->SetHp(1);
    Vornex::AttackData a({0, 0, 0}, 1, 5, 1, std::vector<std::string>{"Enemy"});
    a.Parameters()[0] = "101";
    a.Parameters()[1] = "0";
    e->AddDamagedAttackData(a);
    e->ResolveDamage();
    EXPECT_TRUE(e->IsDamaging());
    EXPECT_EQ(e->Hp(), 0);
    // The hit effect was read from the queue before it emptied: character 101's type 2.
    EXPECT_EQ(duel.scene.Effects().Pooled(static_cast<EffectManager::EffectType>(2020)).size(), 1u);
    // Nobody dies in these 20 frames, since removal waits for the knock-back to end.
    duel.scene.Step(20);
    EXPECT_TRUE(order.empty());
    duel.scene.Runtime().RunUntil([&] { return !order.empty(); }, 60);
    EXPECT_EQ(order, std::vector<std::string>{"OnDie"});
    EXPECT_EQ(duel.scene.Effects().Pooled(EffectManager::EffectType::DeadEnemy).size(), 1u);
    EXPECT_EQ(duel.scene.Effects().Pooled(EffectManager::EffectType::GetSpirit).size(), 1u);
    EXPECT_EQ(e->SpiritPowerRatio(), 1);
    // Another 60 frames show that OnDie is not called a second time.
    duel.scene.Step(60);
    EXPECT_EQ(order.size(), 1u);
}

// Parameter 0 of "0" names no character, so there is no hit effect to pick, but the number is
// shown all the same. Once the user setting rows are gone no number appears, while the damage
// still counts.
TEST(BattleSoldierDamage, AHitFromASpellShowsItsNumberButNoHitEffectAndNoSettingRowShowsNone) {
    Duel duel;
    auto labels = [&] {
        int n = 0;
        for (std::size_t i = 0; i < duel.enemy->GetNode()->ChildCount(); ++i)
            n += duel.enemy->GetNode()->GetChild(i)->Name() ==
                 Tarvik::SoldierEffectManager::kDamageLabelName;
        return n;
    };
    Vornex::AttackData a({0, 0, 0}, 1, 5, 1, std::vector<std::string>{"Enemy"});
    a.Parameters()[0] = "0";
    a.Parameters()[1] = "0";
    for (int i = 0; i < 3; ++i) {
        duel.enemy->AddDamagedAttackData(a);
        duel.enemy->ResolveDamage();
    }
    EXPECT_EQ(labels(), 2);  // the oldest of three went
    EXPECT_TRUE(duel.scene.Effects().Pooled(EffectManager::EffectType::DamageBasic).empty());
    LocalUserSettingReository::DeleteAll();
    duel.scene.Step(120);  // the shown numbers go; the duel's own hits show none now
    // Hp is read only now because the duel's own unit may have hit the enemy during the 120
    // frames.
    const int before = duel.enemy->Hp();
    duel.enemy->AddDamagedAttackData(a);
    duel.enemy->ResolveDamage();
    EXPECT_EQ(labels(), 0);
    EXPECT_EQ(duel.enemy->Hp(), before - 5);
}

// A soldier struck every frame (the crowd's case) shows one spark and two numbers, flashes
// red the whole time, and turns white again a quarter second after the last hit: the pool
// does not grow with the number of hits.
TEST(BattleSoldierDamage, ABarrageKeepsOneSparkTwoNumbersAndOneFlash) {
    Duel duel;
    BattleSoldier* e = duel.enemy;
    // This many hp keep 40 hits far from any threshold or death, so no knock-back interrupts the
    // barrage.
    e->SetHp(1'000'000'000);
    Vornex::AttackData a({0, 0, 0}, 1, 5, 1, std::vector<std::string>{"Enemy"});
    a.Parameters()[0] = "101";
    a.Parameters()[1] = "0";
    const auto spark = static_cast<EffectManager::EffectType>(2020);
    for (int i = 0; i < 40; ++i) {
        e->AddDamagedAttackData(a);
        e->ResolveDamage();
        // This extra label carries the loop number, which lets the last one be told from the
        // labels of the hits.
        SoldierEffectManager::DamageLabel(*e, i);
        duel.scene.Step();
        // Green below 1 means the red tint is on. It is checked in every frame because a flash
        // that restarted from white would leave a gap.
        ASSERT_LT(e->Skeleton()->GetSkeleton()->color.g, 1) << "red through the barrage, " << i;
    }
    // Both sides of the duel are struck: one spark and two numbers each at most.
    EXPECT_LE(duel.scene.Effects().Pooled(spark).size(), 2u);
    EXPECT_LE(duel.scene.Effects().Pooled(EffectManager::EffectType::DamageText).size(), 4u);
    int numbers = 0;
    for (std::size_t i = 0; i < e->GetNode()->ChildCount(); ++i)
        numbers += e->GetNode()->GetChild(i)->Name() == SoldierEffectManager::kDamageLabelName;
    EXPECT_EQ(numbers, 2);
    // The newest number is the last hit's, and it rises from the start again.
    engine::Node* newest = e->DamageLabels().back().Get();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->GetComponent<engine::WorldLabel>()->Text(), "39");
    EXPECT_LT(newest->GetComponent<DamageLabelControllerTest>()->Rate(), 0.2f);
    EXPECT_TRUE(newest->ActiveInHierarchy());
    duel.unit->GetNode()->SetActive(false);  // no more hits from the other side
    // 20 frames are a third of a second, longer than the flash.
    duel.scene.Step(20);
    EXPECT_EQ(e->Skeleton()->GetSkeleton()->color.g, 1);
}

TEST(BattleSoldierDamage, AStopOfAFigureThatCannotFreezeStillEnds) {
    Duel duel;
    BattleSoldier* e = duel.enemy;
    auto* renderer = e->GetNode()->AddComponent<engine::Renderer>();
    renderer->SetMaterials({std::make_shared<engine::Material>("Sprite")});
    duel.scene.Step();
    e->SetMoveSpeedPerSeconds(0);  // nothing to freeze
    // The time has to run out even though there is no speed to give back at its end; otherwise the
    // soldier would stay stopped. Half a second is 30 of the 60 frames allowed.
    e->SetStopTime(0.5f);
    Vornex::AttackData a({0, 0, 0}, 1, 1, 1, std::vector<std::string>{"Enemy"});
    a.Parameters()[0] = "0";
    e->AddDamagedAttackData(a);
    e->ResolveDamage();
    duel.scene.Runtime().RunUntil([&] { return e->StopTime() <= 0; }, 60);
    EXPECT_LE(e->StopTime(), 0);

    // A figure that can freeze is greyed for the stop and restored with its speed after it.
    e->SetMoveSpeedPerSeconds(0.7f);
    e->SetStopTime(0.25f);
    e->AddDamagedAttackData(a);
    e->ResolveDamage();
    // Speed and animation are frozen by the time ResolveDamage returns. The grey material is
    // looked at one frame later.
    EXPECT_EQ(e->MoveSpeedPerSeconds(), 0);
    EXPECT_EQ(e->Skeleton()->timeScale, 0);
    duel.scene.Step();
    EXPECT_EQ(renderer->Materials()[0]->ShaderName(), BattleSoldier::kGrayscaleShader);
    duel.scene.Runtime().RunUntil([&] { return e->MoveSpeedPerSeconds() > 0; }, 60);
    EXPECT_FLOAT_EQ(e->MoveSpeedPerSeconds(), 0.7f);
    EXPECT_EQ(e->Skeleton()->timeScale, 1);
    EXPECT_EQ(renderer->Materials()[0]->ShaderName(), "Sprite");
}

// OnDie itself returns the dying figure to the pool and sorties an enemy, so the same object
// begins a new life before the callback of its death has returned. Knock-back, multipliers, stop
// time and frozen animation of the old life must not carry over.
TEST(BattleSoldierDamage, AFigureDyingAndReusedInOneFrameStartsClean) {
    Duel duel;
    BattleSoldier* e = duel.enemy;
    BattleSoldier* reused = nullptr;
    e->OnDie = [&] {
        BattlePoolManager::Of(duel.scene.Runtime().Get()).DeleteCharacter(e->GetNode());
        reused = duel.scene.SortieEnemy(201, 2002, 1.5f);
    };
    // Leftovers for the next life: a multiplier that would be kept, and a stop of 5 seconds that
    // is longer than the whole test.
    e->AttackMultiplyList().emplace_back(true, 3.0f);
    e->SetStopTime(5);
    e->SetHp(1);
    Vornex::AttackData a({0, 0, 0}, 1, 5, 1, std::vector<std::string>{"Enemy"});
    a.Parameters()[0] = "0";
    e->AddDamagedAttackData(a);
    e->ResolveDamage();
    duel.scene.Runtime().RunUntil([&] { return reused != nullptr; }, 60);
    ASSERT_EQ(reused, e);  // the same figure, first free in creation order
    EXPECT_EQ(reused->Hp(), 101);
    EXPECT_FALSE(reused->IsDamaging());
    EXPECT_TRUE(reused->AttackMultiplyList().empty());
    EXPECT_EQ(reused->StopTime(), 0);
    EXPECT_EQ(reused->Skeleton()->timeScale, 1);
    // Anything still pending from the old death gets 30 frames to act, and must neither switch the
    // new soldier off nor take hp from it. It sortied at 1.5, outside the unit's reach of 0.6.
    duel.scene.Step(30);
    EXPECT_TRUE(reused->GetNode()->ActiveSelf());
    EXPECT_EQ(reused->Hp(), 101 - 0);
}

}  // namespace

namespace {

TEST(BattleSoldierAppearance, AShockwaveKnocksThePlayersBackAndABossStartsItsMusicOnce) {
    GameBattleScene scene;
    auto* camera = engine::Node::Create("Camera")->AddComponent<BattleCameraController>();
    // Starts as true, so the false checked at the end can only come from the callback.
    bool stopper = true;
    scene.Presenter().onHpStopper = [&](bool on) { stopper = on; };
    BattleSoldier* unit = scene.SortiePlayer(101, -3);
    unit->SetMoveSpeedPerSeconds(0);
    scene.Start();
    scene.Step();
    // PrepareEnemy leaves the soldier out of the battle, so both flags are in place before
    // AddSoldier brings it in.
    BattleSoldier* boss = scene.PrepareEnemy(201, 2001, 0);
    boss->ShouldHitShockwave = true;
    boss->IsBoss = true;
    scene.Manager().AddSoldier(boss, {4, 0, 0}, {0, 1, 1});
    // 14 frames are about 0.23 s, just short of the shockwave. Unit and boss stand 7 apart, so the
    // knock-back that follows is the wave's and not an attack's.
    scene.Step(14);
    EXPECT_FALSE(unit->IsDamaging());
    scene.Step(2);  // 0.25 engine seconds
    EXPECT_TRUE(unit->IsDamaging());
    EXPECT_EQ(camera->ShakeCount(), 1);
    EXPECT_TRUE(scene.Presenter().PlayingBossBgm());
    EXPECT_FALSE(stopper);
    // The shockwave flag belongs to one sortie: Initialize clears it.
    boss->Initialize(201, 0);
    EXPECT_FALSE(boss->ShouldHitShockwave);
}

}  // namespace

namespace {

// 1000000 × 7000 is 7000000000, past the 2147483647 that a 32-bit int can hold, so the product
// needs a wider type before the division brings it down to 700000.
TEST(BattleSoldierDamage, ThresholdsOfLargeHitPointsMultiplyWithoutOverflow) {
    GameBattleScene scene;
    MasterEnemyRepository::Insert(
        Rows(R"([{"id":3001,"characterId":201,"hp":1000000,"attack":1,"knockBackTypeId":1}])"));
    BattleSoldier* e = scene.SortieEnemy(201, 3001, 2);
    scene.Start();
    scene.Step();
    Vornex::AttackData a({0, 0, 0}, 1, 299999, 1, std::vector<std::string>{"Enemy"});
    a.Parameters()[0] = "0";
    e->AddDamagedAttackData(a);
    e->ResolveDamage();
    EXPECT_FALSE(e->IsDamaging());  // 700001 is above 1000000 × 7000 / 10000
    // One more point lands exactly on 700000 and knocks the soldier back, so a threshold includes
    // its own value.
    a.SetPower(1);
    e->AddDamagedAttackData(a);
    e->ResolveDamage();
    EXPECT_TRUE(e->IsDamaging());
    EXPECT_EQ(e->KnockBackCounter(), 1);
}

}  // namespace

namespace {

// The stop of 10 seconds cannot run out within the test, so whatever ends the grey must be the new
// sortie itself.
TEST(BattleSoldierDamage, ASortieDuringAStopEndsItsGrey) {
    GameBattleScene scene;
    BattleSoldier* e = scene.SortieEnemy(201, 2001, 2);
    auto* renderer = e->GetNode()->AddComponent<engine::Renderer>();
    renderer->SetMaterials({std::make_shared<engine::Material>("Sprite")});
    scene.Start();
    scene.Step();
    e->SetStopTime(10);
    Vornex::AttackData a({0, 0, 0}, 1, 1, 1, std::vector<std::string>{"Enemy"});
    a.Parameters()[0] = "0";
    e->AddDamagedAttackData(a);
    e->ResolveDamage();
    scene.Step();
    ASSERT_EQ(renderer->Materials()[0]->ShaderName(), BattleSoldier::kGrayscaleShader);
    // EnemyId is set after Initialize and before SetSortieParameter, so the enemy is known when
    // the sortie values are taken.
    e->Initialize(201, 0);
    e->EnemyId = 2001;
    ASSERT_TRUE(e->SetSortieParameter({"Enemy"}, 1));
    // No frame passes between the sortie and these checks, so material, stop time and animation
    // are restored inside the calls.
    EXPECT_EQ(renderer->Materials()[0]->ShaderName(), "Sprite");
    EXPECT_EQ(e->StopTime(), 0);
    EXPECT_EQ(e->Skeleton()->timeScale, 1);
    // The frozen speed of 0 must not be taken over as the soldier's own.
    EXPECT_GT(e->MoveSpeedPerSeconds(), 0);
}

}  // namespace
