/*
 * Checks a single Soldier's rules: its wait and state changes, walking, queued damage, tags and
 * the attacks built from it. No battle step runs here; tests call the soldier's methods directly
 * and read back its state and the double's counters. Initialize comes first where position, state
 * or wait matter, because it sets all three. The damage tests register their soldier with the
 * manager, which holds a fake account whose answers the fixture's flags control.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/battle/AttackData.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/Soldier.h"
#include "framework/battle/SoldierTagsStringBuilder.h"
#include "tests/framework/battle/BattleTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using namespace Vornex;
using battle_test::CountingSoldier;
using battle_test::MakeBase;
using battle_test::MakeSoldier;
using tarvik_test::TestRuntime;
using State = Soldier::StateEnum;

namespace {

class SoldierTest : public ::testing::Test {
protected:
    TestRuntime runtime;
    BattleManager* manager = Node::Create("BattleManager")->AddComponent<BattleManager>();
    // The fake account keeps pointers to these three, so a test can change an answer after SetUp
    // has handed the account over.
    bool hasRow = true;
    bool tutorial = false;
    int dialogs = 0;

    void SetUp() override {
        manager->SetAccount(
            std::make_unique<battle_test::FakeAccount>(&hasRow, &tutorial, &dialogs));
        manager->StartBattle();
    }
    CountingSoldier* Registered(CountingSoldier* s) {
        manager->AddSoldier(s, s->GetNode()->LocalPosition(), Vector3::One());
        return s;
    }
    // Tests put this attack straight into a soldier's queue, so its window and tags choose nobody.
    // One tagged for Enemy still takes 30 from a player's unit.
    static AttackData Hit(int power) { return AttackData({0, 0, 0}, 1, power, 1, {"Enemy"}); }
};

TEST_F(SoldierTest, InitializePrimesTheWaitSoTheFirstTargetIsAttackedAtOnce) {
    auto* s = MakeSoldier("s", 3, true);
    s->SetAttackInterval(2);
    s->Initialize();
    EXPECT_TRUE(s->Controlable);
    EXPECT_EQ(s->CachedLocalPosition().x, 3);
    EXPECT_EQ(s->State(), State::Waiting);
    EXPECT_EQ(s->waits, 1);
    // The wait starts at the full interval of 2 instead of 0, which is why a notice with no time
    // passed already leads to an attack.
    EXPECT_EQ(s->AttackWaitingTime(), 2);
    s->NoticeTarget(0, true);
    EXPECT_EQ(s->State(), State::Attacking);
    EXPECT_EQ(s->attacks, 1);
}

TEST_F(SoldierTest, NoticeTargetMovesThroughTheStates) {
    struct Case {
        State from;
        float waited;
        bool found;
        State to;
        int entries;  // entry actions run
        float waitedAfter;
    };
    // Interval 1, step 0.25.
    const Case cases[] = {
        {State::Waiting, 0, false, State::Moving, 1, 0},
        {State::Waiting, 0, true, State::Waiting, 0, 0.25f},
        {State::Waiting, 0.75f, true, State::Attacking, 1, 1},
        {State::Moving, 0, false, State::Moving, 0, 0},
        {State::Moving, 0, true, State::Waiting, 1, 0.25f},
        {State::Moving, 0.75f, true, State::Attacking, 1, 1},
        {State::Attacking, 0, false, State::Attacking, 0, 0},
        {State::Attacking, 0, true, State::Attacking, 0, 0},
        {State::KnockBacking, 0, true, State::KnockBacking, 0, 0},
        {State::KnockBacking, 0, false, State::KnockBacking, 0, 0},
    };
    for (const auto& c : cases) {
        auto* s = MakeSoldier("s", 0, true);
        s->Initialize();
        // Initialize leaves the wait at the full interval, so it has to be cleared or each case
        // with a target would attack at once.
        s->FinishAttacking();                               // waiting time 0, Waiting
        if (c.waited > 0) s->NoticeTarget(c.waited, true);  // accumulates, stays Waiting
        s->SetState(c.from);
        // Counted after the set-up, so only the entry actions of the notice under test remain in
        // the difference.
        int before = s->waits + s->moves + s->attacks + s->knockBacks;
        s->NoticeTarget(0.25f, c.found);
        int entries = s->waits + s->moves + s->attacks + s->knockBacks - before;
        EXPECT_EQ(s->State(), c.to) << int(c.from) << " " << c.waited << " " << c.found;
        EXPECT_EQ(entries, c.entries) << int(c.from) << " " << c.waited << " " << c.found;
        // The wait is compared only for the two states that use it here. The last column of the
        // other rows is not checked.
        if (c.from == State::Waiting || c.from == State::Moving) {
            EXPECT_FLOAT_EQ(s->AttackWaitingTime(), c.waitedAfter) << int(c.from);
        }
    }
}

TEST_F(SoldierTest, AStoppedSoldierKeepsItsStateAndCountsNoWait) {
    auto* s = MakeSoldier("s", 0, true);
    s->Initialize();
    s->FinishAttacking();
    // The three notices add up to 0.75, more than the stop time of 0.5, yet the soldier stays
    // stopped. Notices alone do not use up the stop time.
    s->SetStopTime(0.5f);
    for (bool found : {true, false, true}) {
        s->NoticeTarget(0.25f, found);
        EXPECT_EQ(s->State(), State::Waiting);
        EXPECT_EQ(s->AttackWaitingTime(), 0);
    }
}

TEST_F(SoldierTest, ChangeStateRunsTheEntryActionEvenWithoutAChange) {
    auto* s = MakeSoldier("s", 0, true);
    s->StartKnockBacking();
    s->StartKnockBacking();
    // A blow is counted apart from a knock-back, so the two earlier calls still read 2.
    s->StartBlownAway();
    EXPECT_EQ(s->knockBacks, 2);
    EXPECT_EQ(s->blows, 1);
    s->Initialize();
    s->NoticeTarget(0, true);
    s->FinishKnockBacking();
    EXPECT_EQ(s->State(), State::Waiting);
    // The wait of 1 set by Initialize survives, so the soldier may attack again at once.
    // FinishAttacking would have cleared it.
    EXPECT_EQ(s->AttackWaitingTime(), 1);  // knock-back leaves the wait alone
}

TEST_F(SoldierTest, OnlyAMovingSoldierWalksAlongItsDirection) {
    auto* s = MakeSoldier("s", 1, false);
    s->SetMoveSpeedPerSeconds(2);
    s->Initialize();
    s->UpdatePosition(0.5f);
    EXPECT_EQ(s->CachedLocalPosition().x, 1);
    // Only now does the same call move the soldier: speed 2 for 0.5 seconds is 1 to the left, from
    // 1 to 0. The node must follow the cached position.
    s->ChangeState(State::Moving, false);
    s->UpdatePosition(0.5f);
    EXPECT_EQ(s->CachedLocalPosition().x, 0);
    EXPECT_EQ(s->GetNode()->LocalPosition().x, 0);
}

// A stopper turns one lethal total into a remainder of 1 and is used up by it. From 50, the first
// 80 leaves 1 and clears the flag; the second 80 brings the base to 0.
TEST_F(SoldierTest, EnemyBaseStopperSurvivesOneLethalTotal) {
    auto* base = Registered(MakeBase(false, 5));
    base->SetHp(50);
    base->SetIsStopper(true);
    base->AddDamagedAttackData(Hit(80));
    base->ResolveDamage();
    EXPECT_EQ(base->Hp(), 1);
    EXPECT_FALSE(base->IsStopper());
    base->AddDamagedAttackData(Hit(80));
    base->ResolveDamage();
    EXPECT_EQ(base->Hp(), 0);
    // Damage receives the full power of the hit, not the 49 and 1 points that were really lost.
    EXPECT_EQ(base->damages, (std::vector<int>{80, 80}));
}

// Queued hits are added up first and applied once: 60 + 70 = 130 takes the soldier from 100 to 0,
// not to −30, with a single Damage call.
TEST_F(SoldierTest, ResolveDamageSumsTheQueueAndFloorsAtZero) {
    auto* s = Registered(MakeSoldier("s", 0, false));
    s->AddDamagedAttackData(Hit(60));
    s->AddDamagedAttackData(Hit(70));
    s->ResolveDamage();
    EXPECT_EQ(s->Hp(), 0);
    EXPECT_EQ(s->damages, (std::vector<int>{130}));
    EXPECT_TRUE(s->DamagedAttackDataList().empty());

    // A zero total changes nothing, calls no Damage, and still empties the queue.
    auto* t = Registered(MakeSoldier("t", 0, false));
    // A power of 0 is the boundary case of an attack that was queued but takes nothing.
    t->AddDamagedAttackData(Hit(0));
    t->ResolveDamage();
    EXPECT_EQ(t->Hp(), 100);
    EXPECT_TRUE(t->damages.empty());
    EXPECT_TRUE(t->DamagedAttackDataList().empty());
}

TEST_F(SoldierTest, TheTutorialSparesOnlyThePlayerBase) {
    tutorial = true;
    auto* base = Registered(MakeBase(true, -5));
    auto* unit = Registered(MakeSoldier("unit", 0, true));
    for (auto* s : {base, unit}) {
        s->AddDamagedAttackData(Hit(30));
        s->ResolveDamage();
    }
    EXPECT_EQ(base->Hp(), 100);
    EXPECT_TRUE(base->damages.empty());
    // The spared base still empties its queue. Hits kept there would all land once the tutorial
    // state ended.
    EXPECT_TRUE(base->DamagedAttackDataList().empty());
    EXPECT_EQ(unit->Hp(), 70);
}

// A missing account row cancels the damage but not the clearing of the queue, so refused hits
// cannot pile up. Three refusals show one dialog.
TEST_F(SoldierTest, WithoutAnAccountRowHitsChangeNothingAndTheDialogShowsOncePerBattle) {
    hasRow = false;
    auto* s = Registered(MakeSoldier("s", 0, false));
    for (int i = 0; i < 3; ++i) {
        s->AddDamagedAttackData(Hit(30));
        s->ResolveDamage();
        EXPECT_EQ(s->Hp(), 100);
        EXPECT_TRUE(s->DamagedAttackDataList().empty());
    }
    EXPECT_TRUE(s->damages.empty());
    EXPECT_EQ(dialogs, 1);
    // Starting a battle allows the dialog again, so the next refused hit raises the count to 2.
    manager->StartBattle();
    s->AddDamagedAttackData(Hit(30));
    s->ResolveDamage();
    EXPECT_EQ(dialogs, 2);
}

// The key is the tags sorted and joined, so two soldiers with the same tags in another order share
// one key. Comparison goes byte by byte, which puts "Entry10" before "Entry9" because '1' is less
// than '9'.
TEST_F(SoldierTest, TagKeysAreOrderFreeAndOrdinal) {
    EXPECT_EQ(SoldierTagsStringBuilder::Build(std::vector<std::string>{"PlayerWall", "Player"}),
              SoldierTagsStringBuilder::Build(std::vector<std::string>{"Player", "PlayerWall"}));
    EXPECT_EQ(SoldierTagsStringBuilder::Build(std::vector<std::string>{"Player", "PlayerWall"}),
              "PlayerPlayerWall");
    // Byte order: upper case before lower case, whatever the locale says.
    EXPECT_EQ(SoldierTagsStringBuilder::Build(
                  std::vector<std::string>{"b", "a", "B", "Entry10", "Entry9"}),
              "BEntry10Entry9ab");
    EXPECT_EQ(SoldierTagsStringBuilder::Build(std::vector<std::string>{}), "");
    auto* s = MakeSoldier("s", 0, true);
    s->SetTags({"Player"}, {"PlayerWall", "Enemy"});
    AttackData a = AttackData::CreateForFrontAttack(*s, 1, 1);
    EXPECT_EQ(a.TargetSoldierTagsString(), s->TargetSoldierTagsString());
    // Compares addresses, not contents: equal but copied tags would fail here.
    EXPECT_EQ(&a.TargetSoldierTags(), &s->TargetSoldierTags());  // shared, not copied
}

TEST_F(SoldierTest, SideTagsAnswerForTheTagsSetLast) {
    auto* s = MakeSoldier("s", 0, true);
    // A pooled figure goes out for the other side: the answers follow the new tags, whether
    // asked by the constants or by texts built at run time.
    const std::string built = std::string("Enemy") + "Base";
    s->SetTags({"Player", "PlayerWall", "Entry7"}, {"Enemy"});
    EXPECT_TRUE(s->ContainsSoldierTag(SoldierTag::Player));
    EXPECT_TRUE(s->ContainsSoldierTag(SoldierTag::PlayerWall));
    EXPECT_TRUE(s->ContainsSoldierTag(std::string("Player")));
    EXPECT_FALSE(s->ContainsSoldierTag(SoldierTag::Enemy));
    EXPECT_FALSE(s->ContainsSoldierTag(built));
    EXPECT_TRUE(s->ContainsSoldierTag(SoldierTag::Entry(7)));
    // A tag has to match as a whole; being the start of "Player" is not enough.
    EXPECT_FALSE(s->ContainsSoldierTag("Play"));
    s->SetTags({"EnemyBase", "Enemy"}, {"Player"});
    EXPECT_FALSE(s->ContainsSoldierTag(SoldierTag::Player));
    EXPECT_FALSE(s->ContainsSoldierTag(SoldierTag::PlayerWall));
    EXPECT_TRUE(s->ContainsSoldierTag(SoldierTag::Enemy));
    EXPECT_TRUE(s->ContainsSoldierTag(built));
    EXPECT_FALSE(s->ContainsSoldierTag(SoldierTag::Entry(7)));
    // Empty lists are allowed and must clear the earlier answers rather than leave them standing.
    s->SetTags({}, {});
    EXPECT_FALSE(s->ContainsSoldierTag(SoldierTag::Enemy));
}

// A front attack covers everything from x to the attack range, so x 1 with range 2 gives 1 to 3,
// which is center 2 and width 2. A range attack covers the band between the non-attack and attack
// ranges, mirrored for a soldier facing left. With range 1 and non-attack 3 the ends are swapped,
// and the width is still 2.
TEST_F(SoldierTest, AttackWindowsFollowTheSoldiersRanges) {
    struct Case {
        bool right;
        float x, range, nonAttack;
        float center, width;
    };
    const Case cases[] = {
        {true, 1, 2, 0, 2, 2},   {false, 1, 2, 0, 0, 2}, {true, 0, 3, 1, 2, 2},  // band 1..3 ahead
        {false, 0, 3, 1, -2, 2},  // band 1..3 behind x
        {true, 0, 1, 3, 2, 2},    // non-attack beyond attack: still positive width
    };
    for (const auto& c : cases) {
        auto* s = MakeSoldier("s", c.x, c.right);
        s->Initialize();
        s->SetAttackRange(c.range);
        s->SetNonAttackRange(c.nonAttack);
        // A non-attack range of 0 marks the rows meant for the front attack; the others go to the
        // range attack.
        AttackData a = c.nonAttack == 0 ? AttackData::CreateForFrontAttack(*s, 7, 2)
                                        : AttackData::CreateForRangeAttack(*s, 7, 2);
        EXPECT_FLOAT_EQ(a.Position().x, c.center) << c.x << " " << c.range << " " << c.nonAttack;
        EXPECT_FLOAT_EQ(a.Width(), c.width);
        EXPECT_EQ(a.Power(), 7);
        EXPECT_EQ(a.Count(), 2);
    }
}

// Copies have their own power but one common parameter list, so a change made through b also shows
// in a.
TEST_F(SoldierTest, ACopiedAttackSharesItsParameters) {
    AttackData a({0, 0, 0}, 1, 5, 1, {"Enemy"});
    AttackData b(a);
    b.SetPower(9);
    b.Parameters()[1] = "Critical";
    EXPECT_EQ(a.Power(), 5);
    EXPECT_EQ(a.Parameters()[1], "Critical");
}

TEST_F(SoldierTest, AttacksOfAnUnregisteredSoldierAreDropped) {
    auto* s = MakeSoldier("s", 0, true);
    s->Initialize();
    s->AddAttackData(AttackData::CreateForFrontAttack(*s, 5, 1), {"7", "0"});
    EXPECT_TRUE(manager->GetSoldierController().AttackDataList().empty());
    Registered(s);
    // Subscribed twice, the soldier would put two entries in the queue for one attack, and the
    // size check below would see 2.
    Registered(s);  // a second registration must not subscribe twice
    s->AddAttackData(AttackData::CreateForFrontAttack(*s, 5, 1), {"7", "Critical"});
    // Held by reference, so the last check sees the queue as it is after Deregister. No step runs
    // in between, so the queued attack is still there and the size stays 1 only if the new one was
    // dropped.
    auto& list = manager->GetSoldierController().AttackDataList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Parameters()[0], "7");
    EXPECT_EQ(list[0].Parameters()[1], "Critical");
    manager->GetSoldierController().Deregister(s);
    s->AddAttackData(AttackData::CreateForFrontAttack(*s, 5, 1), {"7", "0"});
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
