/*
 * Checks how the controller registers, sorts, targets, strikes and removes soldiers, using a real
 * BattleManager and counting doubles. A test places soldiers with Add or Enemy, queues attacks
 * with Launch and lets a battle step resolve them, or calls the controller's queries directly.
 * Tests that step call StartBattle first. Positions are changed through the cached position, which
 * the fronts follow, and steps of 0 let attacks land while everyone stays in place. Who is hit
 * first among equal fronts depends on the comb sort's exact order, so that order is pinned by
 * tests of its own and relied on by later ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "framework/battle/BattleManager.h"
#include "framework/battle/SoldierController.h"
#include "framework/battle/SoldiersSorter.h"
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

// The members depend on their order, since they initialise from top to bottom: the runtime comes
// before the first node, and the manager before the reference taken from it. Moving controller
// above manager would read a pointer that is not yet set.
class SoldierControllerTest : public ::testing::Test {
protected:
    TestRuntime runtime;
    BattleManager* manager = Node::Create("BattleManager")->AddComponent<BattleManager>();
    SoldierController& controller = manager->GetSoldierController();
    std::vector<battle_test::SkillCall> skillCalls;

    // Registers the soldier at the position its node already has, so the x given to MakeSoldier is
    // also its place on the field. It returns the same pointer, which lets a test create and
    // register in one expression.
    CountingSoldier* Add(CountingSoldier* s) {
        manager->AddSoldier(s, s->GetNode()->LocalPosition(), Vector3::One());
        return s;
    }
    // An enemy whose front is at x (no front offset).
    CountingSoldier* Enemy(const std::string& name, float x) {
        return Add(MakeSoldier(name, x, false));
    }
    // Lists are compared as names in order, so a failed check prints who stood where instead of
    // pointer values.
    std::vector<std::string> Names(const std::vector<Soldier*>& list) {
        std::vector<std::string> out;
        for (auto* s : list) out.push_back(s->GetNode()->Name());
        return out;
    }
    // Queues an attack that the next step resolves. The window reaches half the width to each side
    // of center, so 1.5 and 1 cover 1 to 2. The targets are those of the attacker's own tags, and
    // id and skill travel as parameters 0 and 1.
    void Launch(CountingSoldier& attacker, float center, float width, int power, int count,
                const std::string& id = "7", const std::string& skill = "0") {
        attacker.AddAttackData(
            AttackData({center, 0, 0}, width, power, count, attacker.TargetSoldierTagArray()),
            {id, skill});
    }
};

// Pins the order of equal fronts, which the sort does not keep stable. For {1, 1, 0} the first gap
// is 3 × 10 / 13 = 2, so s0 and s2 change places at once and s1 stays between them. The pass with
// gap 1 then finds nothing to swap, since equal fronts are left alone.
TEST_F(SoldierControllerTest, CombSortOrdersTiesAsThePassesLeaveThem) {
    struct Case {
        std::vector<float> fronts;  // soldier i is named "s<i>"
        std::vector<std::string> expected;
    };
    // Worked by hand from the gap sequence count × 10 / 13, then × 10 / 13 down to 1.
    const Case cases[] = {
        {{1, 1, 0}, {"s2", "s1", "s0"}},  // a stable sort would give s2, s0, s1
        {{2, 1, 1, 0}, {"s3", "s1", "s2", "s0"}},
        {{0, 0}, {"s0", "s1"}},
        {{1, 0}, {"s1", "s0"}},
        {{1, 1, 1, 0, 0}, {"s3", "s4", "s2", "s0", "s1"}},
    };
    for (const auto& c : cases) {
        std::vector<Soldier*> list;
        for (std::size_t i = 0; i < c.fronts.size(); ++i) {
            auto* s = MakeSoldier("s" + std::to_string(i), c.fronts[i], true);
            // These soldiers are never registered, so Initialize is called by hand to take the
            // node's position into the cache that the front is read from.
            s->Initialize();
            list.push_back(s);
        }
        SoldiersSorter::SortForLocalPositionX(list);
        EXPECT_EQ(Names(list), c.expected);
    }
}

// Compares the sorter with plain numbers over 50 random fields. Each number carries its starting
// index, which is also the soldier's name, so the comparison covers the order inside ties and not
// only the sorted fronts.
TEST_F(SoldierControllerTest, CombSortMatchesAReferenceOnManyTies) {
    // The reference: the same passes written out over plain numbers.
    auto reference = [](std::vector<std::pair<float, int>> v) {
        int n = static_cast<int>(v.size());
        // Integer division gives 1 for two elements, and a gap of 2 or more never shrinks to 0. A
        // list of one would start at 0 and never reach the gap of 1 that ends the loop, so callers
        // must pass at least two.
        int gap = n * 10 / 13;
        for (;;) {
            bool swapped = false;
            for (int i = 0; i + gap < n; ++i)
                if (v[i + gap].first < v[i].first) {
                    std::swap(v[i], v[i + gap]);
                    swapped = true;
                }
            // Passes with a wider gap always lead to a narrower one, swapped or not. Only passes
            // with gap 1 repeat, until one of them swaps nothing.
            if (gap != 1)
                gap = gap * 10 / 13;
            else if (!swapped)
                break;
        }
        return v;
    };
    // The fixed seed makes each run test the same fields, so a failing round can be repeated.
    std::mt19937 gen(12345);
    for (int round = 0; round < 50; ++round) {
        // Sizes run from 2 to 18, while the fronts take just the four values 0, 0.5, 1 and 1.5.
        // Every field of five or more soldiers must therefore contain ties.
        const int n = 2 + round % 17;
        std::vector<std::pair<float, int>> plain;
        std::vector<Soldier*> list;
        for (int i = 0; i < n; ++i) {
            float front = static_cast<float>(gen() % 4) * 0.5f;
            auto* s = MakeSoldier(std::to_string(i), front, true);
            s->Initialize();
            plain.emplace_back(front, i);
            list.push_back(s);
        }
        auto expected = reference(plain);
        SoldiersSorter::SortForLocalPositionX(list);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(list[i]->GetNode()->Name(), std::to_string(expected[i].second)) << round;
        // Checks the order by fronts on its own, so an error shared by the reference and the
        // sorter would still show.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](Soldier* a, Soldier* b) {
            return a->FrontX() < b->FrontX();
        }));
    }
}

// Separates the two kinds of list: TaggedSoldiers gives registration order, MergeTaggedSoldiers
// gives the sorted one. From a, b, c with fronts 1, 1, 0 the first gap is 2, which swaps a and c
// and yields c, b, a. A stable sort would yield c, a, b.
TEST_F(SoldierControllerTest, MergedListsKeepRegistrationOrderBeforeSorting) {
    // Equal fronts: the merged order depends on the order of registration only.
    auto* a = Enemy("a", 1);
    auto* b = Enemy("b", 1);
    Enemy("c", 0);
    auto* wall = Add(MakeSoldier("wall", 1, true));
    // The wall has the same front as a and b, so its absence from the Enemy lists is due to its
    // tags alone.
    wall->SetTags({"Player", "PlayerWall"}, {});
    EXPECT_EQ(Names(controller.MergeTaggedSoldiers({"Enemy"})),
              (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(Names(controller.TaggedSoldiers("Enemy")), (std::vector<std::string>{"a", "b", "c"}));

    // A soldier under two of the tags appears once, at its first place.
    a->SetTags({"Enemy", "Boss"}, {"Player"});
    // The tag sets are brought up to date by registering again after the tags change. The soldier
    // must not end up listed twice because of it.
    controller.Register(a);
    EXPECT_EQ(Names(controller.MergeTaggedSoldiers({"Boss", "Enemy"})),
              (std::vector<std::string>{"c", "b", "a"}));

    // A tag never carried is an empty set.
    EXPECT_TRUE(controller.MergeTaggedSoldiers({"Nobody"}).empty());
    EXPECT_TRUE(controller.TaggedSoldiers("Nobody").empty());
    EXPECT_FALSE(controller.ExistsSoldierWidthTag("Nobody"));
    EXPECT_TRUE(manager->ExistsSoldierWithTag("Boss"));
    (void)b;
}

// Walks through the search rules on one small field: hero at 0 with range 2, and enemies at 1 and
// 2. The list must be sorted by front, because the search ends at the nearest target that counts
// instead of trying the rest.
TEST_F(SoldierControllerTest, FindTargetPassesOverWhatItMustAndStopsAtTheNearest) {
    auto* hero = Add(MakeSoldier("hero", 0, true));
    hero->SetAttackRange(2);
    auto* near = Enemy("near", 1);
    auto* far = Enemy("far", 2);
    auto targets = controller.MergeTaggedSoldiers({"Enemy"});
    EXPECT_TRUE(controller.FindTarget(*hero, targets));

    // A non-controllable nearest target is passed over for the next one in reach.
    near->Controlable = false;
    EXPECT_TRUE(controller.FindTarget(*hero, targets));
    // With near passed over and far at 2.5, beyond the range of 2, nobody is left in reach. The
    // list is merged again after each move so that its order fits the new fronts.
    far->SetCachedLocalPosition({2.5f, 0, 0});
    EXPECT_FALSE(controller.FindTarget(*hero, controller.MergeTaggedSoldiers({"Enemy"})));

    // The nearest out of reach: false at once.
    near->Controlable = true;
    near->SetCachedLocalPosition({2.01f, 0, 0});
    EXPECT_FALSE(controller.FindTarget(*hero, controller.MergeTaggedSoldiers({"Enemy"})));
    // Reach is inclusive.
    near->SetCachedLocalPosition({2, 0, 0});
    EXPECT_TRUE(controller.FindTarget(*hero, controller.MergeTaggedSoldiers({"Enemy"})));
    // An empty list is a valid argument and means that nobody was found.
    EXPECT_FALSE(controller.FindTarget(*hero, {}));

    // Walking left the search starts from the highest front.
    auto* foe = Enemy("foe", 5);
    foe->SetAttackRange(1);
    auto players = controller.MergeTaggedSoldiers({"Player"});
    EXPECT_FALSE(controller.FindTarget(*foe, players));
    // At 1 the distance to hero at 0 equals the range of 1, so the inclusive limit holds for
    // soldiers walking left as well.
    foe->SetCachedLocalPosition({1, 0, 0});
    EXPECT_TRUE(controller.FindTarget(*foe, players));
}

// FindTarget does more than answer here: when the target is a base closer than the full range, it
// also moves the attacker to 0.99 of its range from the base's front. An attacker at exactly the
// full range stays where it is.
TEST_F(SoldierControllerTest, TheBaseSnapHoldsAttackersAtNinetyNineHundredthsOfTheirRange) {
    struct Case {
        bool right;
        float offset;  // (front − x) × direction, in ranges
        float expected;
    };
    // With range 2, an offset of 0.95 starts 1.9 before the front and is moved back to 1.98, while
    // 0.995 starts at 1.99 and is moved forward to 1.98. For the left walker, −0.3 starts 0.6 past
    // the front and is still placed 1.98 on the side it came from.
    const Case cases[] = {
        {true, 0.95f, 0.99f}, {true, 0.995f, 0.99f}, {true, 1.0f, 1.0f},
        {false, 0.5f, 0.99f}, {false, -0.3f, 0.99f}, {false, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // Each case gets a manager of its own, so bases and attackers of earlier cases are not on
        // the field.
        auto* m = Node::Create("BattleManager")->AddComponent<BattleManager>();
        // The base belongs to the side opposite the attacker, since the attacker's target tags
        // must find it.
        auto* base = MakeBase(!c.right, 0);
        base->SetDamagePositionX(0.5f);  // exact in binary, so "exactly the range" is exact
        m->AddSoldier(base, {0, 0, 0}, Vector3::One());
        const float front = base->FrontX();
        const float r = 2;
        const float dir = c.right ? 1.0f : -1.0f;
        auto* s = MakeSoldier("s", front - c.offset * r * dir, c.right);
        s->SetAttackRange(r);
        m->AddSoldier(s, s->GetNode()->LocalPosition(), Vector3::One());
        const float before = s->CachedLocalPosition().x;
        auto& ctl = m->GetSoldierController();
        ASSERT_TRUE(ctl.FindTarget(*s, ctl.MergeTaggedSoldiers(s->TargetSoldierTags())))
            << c.right << " " << c.offset << " x " << before << " front " << front;
        // The unmoved case is compared with the position read before the call, not with a computed
        // one, so rounding cannot hide a tiny move.
        if (c.expected == 1.0f)
            EXPECT_EQ(s->CachedLocalPosition().x, before) << c.right << " " << c.offset;
        else
            EXPECT_EQ(s->CachedLocalPosition().x, front - 0.99f * r * dir)
                << c.right << " " << c.offset;
        // The snap must reach the node as well as the cached position, or the figure would be
        // drawn away from where the battle has it.
        EXPECT_EQ(s->GetNode()->LocalPosition().x, s->CachedLocalPosition().x);
    }
}

// A step over the same registry keeps last step's list while its fronts compare as before;
// every other step must give what a fresh merge and sort give.
TEST_F(SoldierControllerTest, TheCachedTargetListFollowsFrontsThatMoveBetweenSteps) {
    auto* hero = Add(MakeSoldier("hero", -5, true));
    hero->SetAttackRange(0.5f);  // finds nobody, so it walks and nobody strikes
    std::vector<CountingSoldier*> foes;
    for (float x : {1.0f, 2.0f, 3.0f, 3.0f})
        foes.push_back(Enemy("e" + std::to_string(foes.size()), x));
    // With a reach of 0.1 the enemies find nobody either, so neither side changes the field and
    // the moves below are the only changes of front.
    for (auto* f : foes) f->SetAttackRange(0.1f);
    manager->StartBattle();
    // Each move happens between steps, as the game's knock-backs and base snaps do.
    const std::vector<std::pair<int, float>> moves = {{-1, 0},   {-1, 0},   {0, 2.5f}, {-1, 0},
                                                      {3, 2.0f}, {1, 2.5f}, {2, 0.5f}, {-1, 0}};
    for (const auto& [who, x] : moves) {
        if (who >= 0) foes[static_cast<std::size_t>(who)]->SetCachedLocalPosition({x, 0, 0});
        // A step of 0 refreshes the lists without letting anyone walk, so the fronts compared
        // afterwards are those just set.
        manager->UpdateBattle(0);
        const auto* cached = controller.CachedTargets(hero->TargetSoldierTagsString());
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(Names(*cached), Names(controller.MergeTaggedSoldiers(hero->TargetSoldierTags())))
            << "after moving e" << who << " to " << x;
    }
    // A soldier destroyed with nothing else changed leaves the list at the next step.
    DestroyImmediate(foes[1]->GetNode());
    manager->UpdateBattle(0);
    EXPECT_EQ(Names(*controller.CachedTargets(hero->TargetSoldierTagsString())),
              Names(controller.MergeTaggedSoldiers(hero->TargetSoldierTags())));
    EXPECT_EQ(controller.CachedTargets(hero->TargetSoldierTagsString())->size(), 3u);
}

// Shows the two limits of a strike: the window decides who can be hit, and the count how many of
// them are, beginning with the front nearest to the attacker. Hit points carry over between the
// strikes, so each check builds on the last.
TEST_F(SoldierControllerTest, AttacksHitFrontFirstUpToTheirCount) {
    auto* hero = Add(MakeSoldier("hero", 0, true));
    auto* a = Enemy("a", 1);
    auto* b = Enemy("b", 1.5f);
    auto* c = Enemy("c", 2);
    manager->StartBattle();
    Launch(*hero, 1.5f, 1, 10, 1);  // window 1..2 inclusive: all three, count 1
    runtime.Step(0);
    EXPECT_EQ(a->Hp(), 90);
    EXPECT_EQ(b->Hp(), 100);
    EXPECT_EQ(c->Hp(), 100);
    Launch(*hero, 1.5f, 1, 10, 2);
    runtime.Step(0);
    EXPECT_EQ(a->Hp(), 80);
    EXPECT_EQ(b->Hp(), 90);
    EXPECT_EQ(c->Hp(), 100);
    // The window is now 1.01 to 1.99, which leaves only b. A count of 9 with one soldier in reach
    // is no error; the rest goes unused.
    Launch(*hero, 1.5f, 0.98f, 10, 9);  // ends excluded by a hair
    runtime.Step(0);
    EXPECT_EQ(a->Hp(), 80);
    EXPECT_EQ(b->Hp(), 80);
    EXPECT_EQ(c->Hp(), 100);

    // An attack that finds nobody in its window is dropped after one phase.
    Launch(*hero, 9, 1, 10, 1);
    runtime.Step(0);
    EXPECT_TRUE(controller.AttackDataList().empty());
    runtime.Step(0);
    EXPECT_EQ(c->Hp(), 100);
}

TEST_F(SoldierControllerTest, TiedFoesAreStruckInTheCombSortsOrderStepAfterStep) {
    // Fronts 1, 1, 1, 0, 0: the passes leave s2 first of the three at 1 (a stable sort would
    // pick s0). A strike of count 1 on front 1 hits that one while the field stands, and
    // follows the order a fresh sort gives when ties form and break.
    auto* hero = Add(MakeSoldier("hero", 0, true));
    hero->SetAttackRange(5);
    std::vector<Soldier*> foes;
    for (float x : {1.0f, 1.0f, 1.0f, 0.0f, 0.0f})
        foes.push_back(Enemy("s" + std::to_string(foes.size()), x));
    manager->StartBattle();
    // Strikes front 1 once with power 1 and returns the name of whoever lost hit points. Two
    // victims would give both names joined and none would give an empty text, so a wrong number of
    // hits fails the comparison too.
    auto struck = [&] {
        std::vector<int> before;
        for (Soldier* f : foes) before.push_back(f->Hp());
        Launch(*hero, 1, 0.1f, 1, 1);
        runtime.Step(0);
        std::string name;
        for (std::size_t i = 0; i < foes.size(); ++i)
            if (foes[i]->Hp() != before[i]) name += foes[i]->GetNode()->Name();
        return name;
    };
    // Works out the expected victim from a fresh sort of the enemies in registration order, and
    // returns the first one standing at 1.
    auto firstAtOne = [&] {
        std::vector<Soldier*> fresh = foes;
        SoldiersSorter::SortForLocalPositionX(fresh);
        for (Soldier* f : fresh)
            if (f->FrontX() == 1) return f->GetNode()->Name();
        return std::string();
    };
    // Repeated steps on an unchanged field must keep hitting s2. Sorting the already sorted list
    // again could be harmless, but a different starting order could bring another of the tied
    // three to the front.
    for (int step = 0; step < 3; ++step) EXPECT_EQ(struck(), "s2") << step;
    // With all five at 1 no pass swaps anything, so the first registered, s0, is struck. Once s0
    // goes back to 0 the list is in order from the start, and s1 is the first at 1.
    foes[3]->SetCachedLocalPosition({1, 0, 0});
    foes[4]->SetCachedLocalPosition({1, 0, 0});
    for (int step = 0; step < 2; ++step) EXPECT_EQ(struck(), firstAtOne()) << "all tied " << step;
    foes[0]->SetCachedLocalPosition({0, 0, 0});
    for (int step = 0; step < 2; ++step) EXPECT_EQ(struck(), firstAtOne()) << "s0 back " << step;
    foes[0]->SetCachedLocalPosition({1, 0, 0});
    foes[3]->SetCachedLocalPosition({0, 0, 0});
    foes[4]->SetCachedLocalPosition({0, 0, 0});
    // The fronts are 1, 1, 1, 0, 0 again, so the answer must return to s2 whatever order the steps
    // in between left behind.
    EXPECT_EQ(struck(), "s2");
}

TEST_F(SoldierControllerTest, SteelBodyPowerOneAndTheSkillFactor) {
    manager->SetSkillDamage(std::make_unique<battle_test::FakeSkills>(1.5f, &skillCalls));
    auto* hero = Add(MakeSoldier("hero", 0, true));
    auto* steel = Enemy("steel", 1);
    // Both targets get 1000 hit points so that they outlive all their hits; steel alone loses 1 +
    // 375.
    steel->SetHp(1000);
    steel->CharacterElementList() = {2, Soldier::kSteelBodyElement};
    auto* plain = Enemy("plain", 2);
    plain->SetHp(1000);
    manager->StartBattle();
    struct Case {
        CountingSoldier* target;
        int power;
        std::string skill;
        int loss;
    };
    // The steel element cuts an ordinary hit to power 1, while "Critical" keeps the full 250 × 1.5
    // = 375. Power 1 is exempt from the factor, otherwise 1.5 would round up to a loss of 2.
    const Case cases[] = {
        {steel, 250, "0", 1},           // power 1, never multiplied
        {steel, 250, "Critical", 375},  // full power, multiplied
        {plain, 1, "0", 1},             // power 1 is never multiplied
        {plain, 10, "0", 15},
        {plain, 7, "0", 11},  // ceil(10.5)
    };
    for (const auto& c : cases) {
        const int before = c.target->Hp();
        Launch(*hero, c.target->FrontX(), 0.1f, c.power, 1, "7", c.skill);
        runtime.Step(0);
        EXPECT_EQ(before - c.target->Hp(), c.loss)
            << c.target->GetNode()->Name() << " " << c.power << " " << c.skill;
    }
    ASSERT_FALSE(skillCalls.empty());
    EXPECT_FALSE(skillCalls[0].isPlayer);
    EXPECT_EQ(skillCalls[0].attackerId, 7);
    // The second call belongs to the second hit, so the first hit asked for a factor too, although
    // its power of 1 was then left unmultiplied.
    EXPECT_EQ(skillCalls[1].skill, "Critical");

    // A non-numeric attacker is attacker 0; a hit on the player's side asks with true.
    auto* foe = Enemy("foe", 3);
    // The side told to the skill lookup is that of the soldier being hit, not the attacker's. Hero
    // loses 10 × 1.5 = 15 of its 100 hit points.
    Launch(*foe, hero->FrontX(), 0.1f, 10, 1, "x12", "0");
    runtime.Step(0);
    EXPECT_TRUE(skillCalls.back().isPlayer);
    EXPECT_EQ(skillCalls.back().attackerId, 0);
    EXPECT_EQ(skillCalls.back().target, "hero");
    EXPECT_EQ(hero->Hp(), 85);
}

// Kills one soldier and both bases in a single step. Four attacks produce three deaths, because
// the second hit on foe must not list it again.
TEST_F(SoldierControllerTest, TheDeadAreListedOnceAndOnlyThePlayerBaseStaysRegistered) {
    auto* playerBase = Add(MakeBase(true, -3));
    auto* enemyBase = Add(MakeBase(false, 3));
    auto* hero = Add(MakeSoldier("hero", 0, true));
    auto* foe = Enemy("foe", 1);
    manager->StartBattle();
    Launch(*hero, 1, 0.1f, 150, 1);
    Launch(*hero, 1, 0.1f, 150, 1);  // the second finds foe at 0 and passes over it
    Launch(*hero, enemyBase->FrontX(), 0.1f, 500, 1);
    Launch(*foe, playerBase->FrontX(), 0.1f, 500, 1);
    bool enemyBaseRegisteredAtDie = true;
    enemyBase->onProgress = nullptr;
    runtime.Step(0);
    EXPECT_EQ(foe->dies, 1);
    EXPECT_EQ(controller.DyingSoldiers().size(), 3u);
    EXPECT_EQ(foe->RegisteredController(), nullptr);
    EXPECT_EQ(enemyBase->RegisteredController(), nullptr);
    enemyBaseRegisteredAtDie = enemyBase->RegisteredController() != nullptr;
    EXPECT_FALSE(enemyBaseRegisteredAtDie);
    EXPECT_EQ(enemyBase->dies, 1);
    EXPECT_EQ(playerBase->dies, 1);
    // The player base alone stays registered after its death, so GetPlayerBase still finds it
    // while GetEnemyBase returns null.
    EXPECT_EQ(playerBase->RegisteredController(), &controller);
    EXPECT_EQ(controller.GetPlayerBase(), playerBase);
    EXPECT_EQ(controller.GetEnemyBase(), nullptr);
    EXPECT_FALSE(controller.ExistsSoldierWidthTag("Enemy"));
    // The dead take no Progress; the player base still does.
    EXPECT_EQ(foe->progresses, 0);
    EXPECT_EQ(playerBase->progresses, 1);
}

TEST_F(SoldierControllerTest, ADieThatDestroysAnotherOfTheDyingIsSafe) {
    auto* hero = Add(MakeSoldier("hero", 0, true));
    auto* first = Enemy("first", 1);
    auto* second = Enemy("second", 1.05f);
    // Both enemies are already dying when first runs its Die and frees second. The controller must
    // notice that the next one in its list is gone before calling it.
    first->onDie = [second](CountingSoldier&) { DestroyImmediate(second->GetNode()); };
    // Counted outside the soldier, because second is freed during the step and its own dies field
    // can no longer be read.
    int secondDies = 0;
    second->onDie = [&secondDies](CountingSoldier&) { ++secondDies; };
    manager->StartBattle();
    // The window of 0.75 to 1.25 holds both enemies, and the count of 2 makes them die in the same
    // step.
    Launch(*hero, 1, 0.5f, 500, 2);
    runtime.Step(0);
    EXPECT_EQ(first->dies, 1);
    EXPECT_EQ(secondDies, 0);
    EXPECT_EQ(Names(controller.RegisteredSoldiers()), (std::vector<std::string>{"hero"}));
}

TEST_F(SoldierControllerTest, RegistrationFromACallbackJoinsTheSameStep) {
    auto* hero = Add(MakeSoldier("hero", 0, true));
    CountingSoldier* late = nullptr;
    hero->onProgress = [&](CountingSoldier&) {
        // Adds to the registry while the step is walking through it, so the walk must survive
        // growth and still reach the new last entry. The guard keeps the callback from adding more
        // than one.
        if (!late) late = Add(MakeSoldier("late", 0, true));
    };
    manager->StartBattle();
    runtime.Step(0.1f);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->progresses, 1);
    EXPECT_EQ(controller.RegisteredSoldiers().back(), late);
}

TEST_F(SoldierControllerTest, ADestroyedSoldierLeavesTheRegistryAndItsTagSets) {
    auto* hero = Add(MakeSoldier("hero", 0, true));
    auto* foe = Enemy("foe", 0.5f);
    auto* other = Enemy("other", 0.5f);
    hero->onProgress = [&](CountingSoldier&) {
        // Frees a soldier the same step has yet to reach. Clearing foe afterwards keeps the
        // callback from freeing it again in the two later steps.
        if (foe) DestroyImmediate(foe->GetNode());
        foe = nullptr;
    };
    manager->StartBattle();
    runtime.Step(0.1f);
    EXPECT_EQ(Names(controller.RegisteredSoldiers()), (std::vector<std::string>{"hero", "other"}));
    EXPECT_EQ(Names(controller.TaggedSoldiers("Enemy")), (std::vector<std::string>{"other"}));
    // Here the node goes through Destroy instead of DestroyImmediate, and the tag set is read only
    // after two more steps.
    Destroy(other->GetNode());
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_TRUE(controller.TaggedSoldiers("Enemy").empty());
    EXPECT_EQ(hero->progresses, 3);
}

// Even numbers are the player's and odd ones the enemy's, so every departure changes the registry
// and one of the two tag sets. Both must close the gap without reordering those who stay.
TEST_F(SoldierControllerTest, SoldiersLeavingBetweenStepsKeepTheOrderOfTheRestInEveryList) {
    std::vector<CountingSoldier*> soldiers;
    for (int i = 0; i < 8; ++i)
        soldiers.push_back(Add(MakeSoldier("s" + std::to_string(i), 0.1f * i, i % 2 == 0)));
    manager->StartBattle();
    runtime.Step(0.1f);
    // Leave between steps, some freed at once: no list may keep them or lose anyone else.
    DestroyImmediate(soldiers[0]->GetNode());
    // This one leaves the battle without its node being destroyed, unlike s0 and s4. The lists
    // must treat both ways of leaving alike.
    manager->RemoveSoldier(*soldiers[3], nullptr);
    DestroyImmediate(soldiers[4]->GetNode());
    EXPECT_EQ(Names(controller.RegisteredSoldiers()),
              (std::vector<std::string>{"s1", "s2", "s5", "s6", "s7"}));
    EXPECT_EQ(Names(controller.TaggedSoldiers("Player")), (std::vector<std::string>{"s2", "s6"}));
    EXPECT_EQ(Names(controller.TaggedSoldiers("Enemy")),
              (std::vector<std::string>{"s1", "s5", "s7"}));
    EXPECT_EQ(controller.CountSoldierWidthTag("Enemy"), 3);

    // One leaves and comes back before any list is read: it is listed once, last.
    manager->RemoveSoldier(*soldiers[1], nullptr);
    // Coming back counts as a new registration, so s1 loses its old place at the front and goes
    // behind s5 and s7.
    Add(soldiers[1]);
    EXPECT_EQ(Names(controller.TaggedSoldiers("Enemy")),
              (std::vector<std::string>{"s5", "s7", "s1"}));
    EXPECT_EQ(controller.RegisteredSoldiers().back(), soldiers[1]);

    // The step still runs every remaining soldier once, and tearing the field down is safe.
    const int before = soldiers[7]->progresses;
    runtime.Step(0.1f);
    EXPECT_EQ(soldiers[7]->progresses, before + 1);
    // Names the soldiers still alive, because the vector also holds pointers to s0 and s4, which
    // were freed above.
    for (int i : {1, 2, 5, 6}) DestroyImmediate(soldiers[i]->GetNode());
    EXPECT_FALSE(controller.ExistsSoldierWidthTag("Player"));
    EXPECT_EQ(Names(controller.GetSoldierList()), (std::vector<std::string>{"s7"}));
}

// Walls and bases carry side tags as well, so each query must say which kinds it includes. The
// plain list leaves out both, the list by tag leaves out bases but keeps walls, and the gate list
// keeps the base together with ordinary soldiers.
TEST_F(SoldierControllerTest, QueriesSplitSoldiersGatesAndWalls) {
    Add(MakeBase(true, -3));
    Add(MakeBase(false, 3));
    Add(MakeSoldier("hero", 0, true));
    auto* wall = MakeSoldier("wall", 0, true);
    wall->SetTags({"Player", "PlayerWall"}, {});
    Add(wall);
    Enemy("foe", 1);
    EXPECT_EQ(Names(controller.GetSoldierList()), (std::vector<std::string>{"hero", "foe"}));
    EXPECT_EQ(Names(controller.GetSoldierListWidthTag("Player")),
              (std::vector<std::string>{"hero", "wall"}));
    EXPECT_EQ(controller.CountSoldierWidthTag("Player"), 2);
    EXPECT_EQ(controller.CountSoldierWidthTag("Enemy"), 1);
    EXPECT_EQ(Names(controller.GetGateListWidthTag("Enemy")),
              (std::vector<std::string>{"EnemyBase", "foe"}));
}

TEST_F(SoldierControllerTest, AddSoldierOfADestroyedNodeIsReportedAndTheStepGoesOn) {
    tarvik_test::LogCapture log;
    auto* hero = Add(MakeSoldier("hero", 0, true));
    auto* gone = MakeSoldier("gone", 0, false);
    DestroyImmediate(gone->GetNode());
    manager->AddSoldier(gone, {}, Vector3::One());
    manager->AddSoldier(nullptr, {}, Vector3::One());
    EXPECT_TRUE(log.HasError("destroyed"));
    manager->StartBattle();
    runtime.Step(0.1f);
    // Neither of the two refused calls leaves an entry behind, so hero is alone in the registry
    // and the step still reaches it.
    EXPECT_EQ(controller.RegisteredSoldiers().size(), 1u);
    EXPECT_EQ(hero->progresses, 1);
}

}  // namespace
