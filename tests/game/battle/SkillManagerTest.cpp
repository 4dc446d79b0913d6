/*
 * Tests which skill a soldier fires, what damage factor it gives and how its effects start and
 * end. Master rows are written as JSON into static repositories, and SkillField places soldiers at
 * exact points on the lane. ChoiceSkill rolls the chance and tests the targets; ExecuteSkill then
 * applies what the caster does to others, such as Heal or AttackUp. GetSkillDamageValue works out
 * the factor of a hit and also starts the marks it leaves, such as Stop, Slow, AttackDown or Blow.
 * Timed effects undo themselves as frames are stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/json/Json.h"
#include "framework/random/ExRandom.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/SkillManager.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterEnemySkillRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;

namespace {

engine::JsonListPtr Rows(const std::string& json) {
    // Takes a JSON array as text and gives the row list that the UpdateById calls expect.
    return engine::Json::Parse(json).AsList();
}

// The defaults make a skill that passes its roll and matches any element: option1 is the chance in
// hundredths of a percent, and "9999" stands for All. correction is a factor times 10000, so 15000
// means 1.5. option2 and option3 change meaning with the type: AttackUp takes its duration from
// option2 and its factor from option3, AttackDown the other way round. Tests fill the fields by
// position, so their order must stay.
struct SkillRow {
    SkillType type;
    int option1 = 10000;
    std::string elements = "9999";
    int option2 = 0;
    int option3 = 0;
    int correction = 10000;
    int targetCount = 0;
    int waitMs = 700;
};

// A field of the game's skills: unit 101 and enemies of 201 placed by hand on the lane.
struct SkillField {
    GameBattleScene scene{true};
    SkillManager& skills = scene.RealSkills();

    static void Elements(std::int64_t characterId, std::initializer_list<int> elements) {
        std::string json = "[";
        // Counts on across calls, so each row gets an id of its own, from 5001 up, and doesn't
        // replace an earlier row with the same id.
        static int id = 5000;
        for (int e : elements)
            json += (json.size() > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(++id) +
                    ",\"characterId\":" + std::to_string(characterId) +
                    ",\"elementId\":" + std::to_string(e) + "}";
        MasterCharacterElementRepository::UpdateById(Rows(json + "]"));
    }
    static void Skill(std::int64_t id, const SkillRow& r) {
        // The element list is passed on as raw text, so a test can give an empty list or an
        // unreadable piece. The type goes in as a number, which lets a value outside the
        // enumeration through as well.
        MasterSkillRepository::UpdateById(Rows(
            "[{\"id\":" + std::to_string(id) + ",\"typeId\":" +
            std::to_string(static_cast<int>(r.type)) + ",\"option1\":" + std::to_string(r.option1) +
            ",\"option2\":" + std::to_string(r.option2) + ",\"option3\":" +
            std::to_string(r.option3) + ",\"attackCorrection\":" + std::to_string(r.correction) +
            ",\"targetCount\":" + std::to_string(r.targetCount) + ",\"skillWaitTime\":" +
            std::to_string(r.waitMs) + ",\"elementIds\":\"" + r.elements + "\"}]"));
    }
    static void LinkUnit(std::int64_t characterId, std::int64_t skillId) {
        // The row's id is the character's id, so linking again replaces the earlier link. Tests
        // rely on this to switch a unit from one skill to the next.
        MasterCharacterSkillRepository::UpdateById(
            Rows("[{\"id\":" + std::to_string(characterId) + ",\"characterId\":" +
                 std::to_string(characterId) + ",\"skillId\":" + std::to_string(skillId) + "}]"));
    }
    static void LinkEnemy(std::int64_t enemyId, std::int64_t skillId) {
        // Keyed by the enemy's id in the same way, so an enemy holds one link at a time.
        MasterEnemySkillRepository::UpdateById(
            Rows("[{\"id\":" + std::to_string(enemyId) + ",\"enemyId\":" + std::to_string(enemyId) +
                 ",\"skillId\":" + std::to_string(skillId) + "}]"));
    }
    // Front point at x + direction × 0.25; a unit's reach is 1.0 from its front.
    static void Place(BattleSoldier* s, float x) {
        s->SetCachedLocalPosition({x, 0, 0});
        s->SetDamagePositionX(0.25f);
        // The range counts from the soldier's position: 1.25 less the 0.25 to the front point
        // leaves the reach of 1.0.
        s->SetAttackRange(1.25f);
    }
    BattleSoldier* Unit(float x, std::int64_t character = 101) {
        BattleSoldier* s = scene.SortiePlayer(character, x);
        Place(s, x);
        return s;
    }
    BattleSoldier* Enemy(float x) {
        BattleSoldier* s = scene.SortieEnemy(201, 2001, x);
        Place(s, x);
        return s;
    }
    // After the bones: the figures' own ranges land a frame after the sortie.
    void Settle(std::initializer_list<BattleSoldier*> soldiers, std::initializer_list<float> xs) {
        // Two steps let the figures' own ranges arrive first; placing earlier would have them
        // overwrite the test's values. xs needs at least as many entries as soldiers, because the
        // iterator isn't checked against its end.
        scene.Step(2);
        auto x = xs.begin();
        for (BattleSoldier* s : soldiers) Place(s, *x++);
    }
    bool Fires(BattleSoldier& caster, bool isPlayer = true) {
        // Not a pure question: when a skill fires, ChoiceSkill also sets the caster's attack
        // interval and adds an attack factor. The id has to fit the side, 101 for the unit and
        // 2001 for the enemy.
        return skills.ChoiceSkill(isPlayer ? 101 : 2001, caster, isPlayer, false) != nullptr;
    }
};

TEST(SkillChoice, ReachCountsTheFrontPointsAndTheEdgeIsInside) {
    SkillField f;
    BattleSoldier* unit = f.Unit(0);
    BattleSoldier* enemy = f.Enemy(1.5f);
    f.Settle({unit, enemy}, {0, 1.5f});
    // Fronts 0.25 and 1.25: exactly the reach of 1.0.
    EXPECT_TRUE(f.skills.CheckRange(*unit, *enemy));
    // A 64th is exact in binary floating point, so the gap becomes exactly 1.015625 and the result
    // doesn't hang on rounding.
    SkillField::Place(enemy, 1.5f + 1.0f / 64);
    EXPECT_FALSE(f.skills.CheckRange(*unit, *enemy));
}

TEST(SkillChoice, EachTypesTestAtItsEdges) {
    // An enemy in reach stands at 1.0, a gap of 0.5 between the fronts; out of reach it stands at
    // 4.0, a gap of 3.5. The enemy has element 1, so "4,9999" fails: All behind another element
    // isn't honoured when looking for opponents. "x,RedBody" matches, because the unreadable piece
    // is dropped and the name stands for element 1.
    struct Case {
        const char* what;
        SkillRow row;
        bool enemyInReach;
        bool fires;
    } cases[] = {
        {"roll 99 never fires", {SkillType::Critical, 99}, true, false},
        {"critical needs no target", {SkillType::Critical}, false, true},
        {"damage cut never", {SkillType::DamageCut}, true, false},
        {"annul never", {SkillType::Annul}, true, false},
        {"special in reach", {SkillType::SpecialAttack}, true, true},
        {"special out of reach", {SkillType::SpecialAttack}, false, false},
        {"special looks at soldiers, not the gate", {SkillType::SpecialAttack}, false, false},
        {"steel only, with an All behind it", {SkillType::Blow, 10000, "4,9999"}, true, false},
        {"an empty list matches nothing", {SkillType::SpecialAttack, 10000, ""}, true, false},
        {"an unreadable piece is left out",
         {SkillType::SpecialAttack, 10000, "x,RedBody"},
         true,
         true},
        {"a type outside the enumeration", {static_cast<SkillType>(42)}, true, false},
        {"stop on a battle soldier in reach", {SkillType::Stop}, true, true},
        {"attack-up without an ally", {SkillType::AttackUp}, true, false},
    };
    for (const auto& c : cases) {
        // A new field for every case, so the soldiers, factors and intervals of one row don't
        // reach the next.
        SkillField f;
        SkillField::Elements(201, {1});
        SkillField::Skill(77, c.row);
        SkillField::LinkUnit(101, 77);
        BattleSoldier* unit = f.Unit(0);
        BattleSoldier* enemy = f.Enemy(c.enemyInReach ? 1.0f : 4.0f);
        f.Settle({unit, enemy}, {0, c.enemyInReach ? 1.0f : 4.0f});
        EXPECT_EQ(f.Fires(*unit), c.fires) << c.what;
    }
}

TEST(SkillChoice, AFiredSkillSetsTheIntervalAndItsOneAttackFactor) {
    SkillField f;
    // The correction of 15000 becomes the factor 1.5, and the wait of 1500 ms an interval of 1.5
    // s. Critical needs no target, so the unit can stand alone.
    SkillField::Skill(77, {SkillType::Critical, 10000, "9999", 0, 0, 15000, 0, 1500});
    SkillField::LinkUnit(101, 77);
    BattleSoldier* unit = f.Unit(0);
    f.Settle({unit}, {0});
    unit->AttackMultiplyList().clear();
    ASSERT_TRUE(f.Fires(*unit));
    EXPECT_FLOAT_EQ(unit->AttackInterval(), 1.5f);
    ASSERT_EQ(unit->AttackMultiplyList().size(), 1u);
    // false marks a factor that lasts for one attack, as opposed to one that a timed effect holds
    // and takes back.
    EXPECT_FALSE(unit->AttackMultiplyList()[0].first);
    EXPECT_FLOAT_EQ(unit->AttackMultiplyList()[0].second, 1.5f);
}

TEST(SkillChoice, NoLinkNeverRollsAndTheRollComesFromTheBattlesSource) {
    SkillField f;
    BattleSoldier* unit = f.Unit(0);
    f.Settle({unit}, {0});
    // Seeding just before the call makes a stray draw visible: had the unlinked unit rolled, the
    // battle's next number would be the second of seed 9 and not the first.
    f.scene.Manager().SeedRandom(9);
    EXPECT_FALSE(f.Fires(*unit));
    auto fresh = Vornex::ExRandom::GetRandom(9);
    EXPECT_EQ(f.scene.Manager().Random().Next(0, 100), fresh->Next(0, 100));
    // With a link the roll is one draw of that source: 150 fires on a draw of 0 only.
    SkillField::Skill(77, {SkillType::Critical, 150});
    SkillField::LinkUnit(101, 77);
    f.scene.Manager().SeedRandom(9);
    auto twin = Vornex::ExRandom::GetRandom(9);
    // The chance is cut to whole percents, 150 / 100 = 1, so a draw of 0 fires and 1 does not. The
    // twin stays in step over 200 rounds only if Fires takes exactly one draw, whether or not the
    // skill fires.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(f.Fires(*unit), twin->Next(0, 100) < 1);
}

TEST(SkillChoice, PinchTestsTheRatioWithHitPointsApart) {
    // option2 is the limit as a share of 10000: 3000 lets 30 of 100 through and stops 31. Zero hit
    // points or zero default hit points never fire. The last row is at full health with a limit of
    // 100 percent and must fire, so neither zero test may go through the product of the two
    // values.
    struct Case {
        int hp, defaultHp, option2;
        bool fires;
    } cases[] = {
        {30, 100, 3000, true}, {31, 100, 3000, false},      {0, 100, 3000, false},
        {10, 0, 3000, false},  {65536, 65536, 10000, true},  // their 32-bit product is 0
    };
    for (const auto& c : cases) {
        SkillField f;
        SkillField::Skill(77, {SkillType::PinchAttackPower, 10000, "9999", c.option2, 20000});
        SkillField::LinkUnit(101, 77);
        BattleSoldier* unit = f.Unit(0);
        BattleSoldier* enemy = f.Enemy(1.0f);
        f.Settle({unit, enemy}, {0, 1.0f});
        unit->SetDefaultHp(c.defaultHp);
        unit->SetHp(c.hp);
        EXPECT_EQ(f.Fires(*unit), c.fires) << c.hp << "/" << c.defaultHp;
    }
}

// Ally skills treat the list in two ways. The test for firing accepts All at any place, while the
// list of targets in range ignores it behind another element, so "4,9999" fires but finds nobody
// with element 1.
TEST(SkillChoice, AlliesHonourAllAnywhereAndHealNeedsAnotherAlly) {
    SkillField f;
    SkillField::Elements(101, {1});
    SkillField::Skill(77, {SkillType::Heal, 10000, "4,9999"});
    SkillField::LinkUnit(101, 77);
    BattleSoldier* healer = f.Unit(0);
    f.Settle({healer}, {0});
    EXPECT_FALSE(f.Fires(*healer)) << "the caster alone";
    BattleSoldier* ally = f.Unit(0.5f);
    f.Settle({healer, ally}, {0, 0.5f});
    EXPECT_TRUE(f.Fires(*healer)) << "All anywhere in the ally test accepts everyone";
    EXPECT_EQ(f.skills.CreateTargetSoldierListWithinRange("4,9999", "Player", *healer).size(), 0u);
    // Duplicates are kept: two listed elements, two entries.
    EXPECT_EQ(f.skills.CreateTargetSoldierListWithinRange("1,RedBody", "Player", *healer).size(),
              4u);
}

// An enemy soldier stands well in reach and the row accepts any element, so the refusal comes from
// the target not being a base.
TEST(SkillChoice, GateAttackLooksAtTheBasesOnly) {
    SkillField f;
    SkillField::Skill(77, {SkillType::GateAttack});
    SkillField::LinkUnit(101, 77);
    BattleSoldier* unit = f.Unit(0);
    BattleSoldier* enemy = f.Enemy(1.0f);
    f.Settle({unit, enemy}, {0, 1.0f});
    EXPECT_FALSE(f.Fires(*unit));
}

TEST(SkillTypeNames, AreExactAndCaseSensitive) {
    // Neither a different case nor a number written as text is accepted; both give kNoSkillType,
    // which callers have to expect.
    EXPECT_EQ(ExSkillType::StringToSkillType("Blow"), SkillType::Blow);
    EXPECT_EQ(ExSkillType::StringToSkillType("blow"), kNoSkillType);
    EXPECT_EQ(ExSkillType::StringToSkillType("0"), kNoSkillType);
    EXPECT_EQ(ExSkillType::Name(SkillType::Heal), "Heal");
}

// ---- factors and effects ----

TEST(SkillFactors, DamageCutGateSpecialAndCritical) {
    SkillField f;
    SkillField::Elements(201, {4});  // the enemy's body is steel
    SkillField::Elements(101, {1});
    SkillField::Skill(70, {SkillType::DamageCut, 10000, "1", 5000});
    // Here the enemy owns the skill. Its cut applies to attackers of element 1, which the unit
    // has, and option2 of 5000 is the factor 0.5.
    SkillField::LinkEnemy(2001, 70);
    SkillField::Skill(71, {SkillType::GateAttack, 10000, "9999", 30000});
    SkillField::Skill(72, {SkillType::Critical, 10000, "4"});
    BattleSoldier* unit = f.Unit(0);
    BattleSoldier* enemy = f.Enemy(1.0f);
    f.Settle({unit, enemy}, {0, 1.0f});
    // A skill-less hit of the unit on the enemy with a matching damage cut.
    EXPECT_FLOAT_EQ(f.skills.GetSkillDamageValue(false, *enemy, 101, "0"), 0.5f);
    SkillField::LinkUnit(101, 71);
    BattleSoldier* base = f.scene.SortieEnemy(201, 2001, 5);
    // With a master character id of 0 this soldier is taken for a gate, which is what separates
    // the factor 3.0 from the 1.0 on an ordinary enemy.
    base->MasterCharacterId = 0;
    // Removes the enemy's damage cut, which would otherwise bring its 0.5 into the factors checked
    // below.
    MasterEnemySkillRepository::DeleteAll();
    EXPECT_FLOAT_EQ(f.skills.GetSkillDamageValue(false, *base, 101, "GateAttack"), 3.0f);
    EXPECT_FLOAT_EQ(f.skills.GetSkillDamageValue(false, *enemy, 101, "GateAttack"), 1.0f);
    SkillField::LinkUnit(101, 72);
    // The doubling on a matching element is the critical's own: the row's options are 0 and its
    // correction is 1.
    EXPECT_FLOAT_EQ(f.skills.GetSkillDamageValue(false, *enemy, 101, "Critical"), 2.0f);
}

TEST(SkillEffects, HealIsTheCeilingCappedAndSkipsTheFallen) {
    SkillField f;
    SkillField::Elements(101, {1});
    SkillField::Skill(77, {SkillType::Heal, 10000, "1", 0, 0, 15000});
    SkillField::LinkUnit(101, 77);
    BattleSoldier* healer = f.Unit(0);
    BattleSoldier* hurt = f.Unit(0.25f);
    BattleSoldier* nearlyFull = f.Unit(0.5f);
    BattleSoldier* fallen = f.Unit(0.75f);
    f.Settle({healer, hurt, nearlyFull, fallen}, {0, 0.25f, 0.5f, 0.75f});
    healer->AttackMultiplyList().clear();
    // Default attack 101 × 1.5 = 151.5, healed 152.
    const int attack = healer->DefaultAttackPower();
    hurt->SetHp(10);
    // Three points below full, so the whole heal would overshoot; the soldier must stop at the
    // default hit points.
    nearlyFull->SetHp(nearlyFull->DefaultHp() - 3);
    fallen->SetHp(0);
    EXPECT_EQ(f.skills.ExecuteSkill(101, *healer, true), SkillType::Heal);
    // The product is rounded up: 151.5 gives 152, where a plain cast to int would give 151.
    const int amount = static_cast<int>(std::ceil(1.5f * static_cast<float>(attack)));
    EXPECT_EQ(hurt->Hp(), 10 + amount);
    EXPECT_EQ(nearlyFull->Hp(), nearlyFull->DefaultHp());
    EXPECT_EQ(fallen->Hp(), 0);
    ASSERT_EQ(healer->AttackMultiplyList().size(), 1u);
    // The healer's own attack gets the factor 0, so a cast that heals doesn't strike as well. The
    // 1.5 of the row goes into the healed amount.
    EXPECT_FLOAT_EQ(healer->AttackMultiplyList()[0].second, 0.0f);
    EXPECT_EQ(std::ceil(1.5f * 101.0f), 152.0f);
}

TEST(SkillEffects, AttackUpDoesNotOverlapAndEndsExactly) {
    SkillField f;
    // option2 is the duration of 2000 ms and option3 the factor of 1.5.
    SkillField::Skill(77, {SkillType::AttackUp, 10000, "9999", 2000, 15000});
    SkillField::LinkUnit(101, 77);
    BattleSoldier* caster = f.Unit(0);
    BattleSoldier* ally = f.Unit(0.5f);
    f.Settle({caster, ally}, {0, 0.5f});
    f.scene.Start();
    ally->AttackMultiplyList().clear();
    f.skills.ExecuteSkill(101, *caster, true);
    f.skills.ExecuteSkill(101, *caster, true);
    ASSERT_EQ(ally->AttackMultiplyList().size(), 1u) << "the second cast skips the ally";
    // A one-attack entry of the same factor must outlive the buff's end.
    ally->AttackMultiplyList().emplace_back(false, 1.5f);
    // 125 frames are a little over the 2 s of the buff. The entry left over must be the one marked
    // false; removal by value alone could take the wrong one, since both are 1.5.
    f.scene.Runtime().StepFrames(125);
    ASSERT_EQ(ally->AttackMultiplyList().size(), 1u);
    EXPECT_FALSE(ally->AttackMultiplyList()[0].first);
    EXPECT_TRUE(ally->ReceivedSkillEffectList().empty());
}

TEST(SkillEffects, TimedMarksWaitRealSecondsFixedAtTheCast) {
    // The 4000 ms are divided by the time scale at the cast: 4 s at scale 1 and 2 s at scale 2. A
    // paused cast gives 400 s, which is 4 / 0.01, a long but finite wait where dividing by 0 would
    // have no end.
    struct Case {
        float scale;
        float seconds;
    } cases[] = {{1, 4}, {2, 2}, {0, 400}};
    for (const auto& c : cases) {
        SkillField f;
        SkillField::Elements(201, {1});
        SkillField::Skill(77, {SkillType::Stop, 10000, "9999", 4000});
        SkillField::LinkUnit(101, 77);
        BattleSoldier* unit = f.Unit(0);
        BattleSoldier* enemy = f.Enemy(1.0f);
        f.Settle({unit, enemy}, {0, 1.0f});
        f.scene.Start();
        f.scene.Manager().GetTimeKeeper().SetTimeScale(c.scale);
        f.skills.GetSkillDamageValue(false, *enemy, 101, "Stop");
        EXPECT_FLOAT_EQ(enemy->StopTime(), c.seconds);
        f.scene.Manager().GetTimeKeeper().SetTimeScale(1);  // a later change changes nothing
        const int frames = static_cast<int>(c.seconds * 60);
        // Checked three frames before and three after the end: at scale 2 the wait is 120 frames,
        // so the mark is there at 117 and gone at 123.
        f.scene.Runtime().StepFrames(frames - 3);
        EXPECT_EQ(enemy->ReceivedSkillEffectList(), std::vector<SkillType>{SkillType::Stop});
        // Had this call started the wait again, the mark would still be there six frames later.
        f.skills.GetSkillDamageValue(false, *enemy, 101, "Stop");  // a second stop is ignored
        f.scene.Runtime().StepFrames(6);
        EXPECT_TRUE(enemy->ReceivedSkillEffectList().empty()) << c.scale;
    }
}

TEST(SkillEffects, SlowAndAttackDownUndoThemselvesAndAttackDownStacks) {
    SkillField f;
    SkillField::Elements(201, {1});
    SkillField::Skill(77, {SkillType::Slow, 10000, "9999", 1000});
    // Unlike AttackUp, option2 is the factor here and option3 the time, so both this and the slow
    // above last 1 s.
    SkillField::Skill(78, {SkillType::AttackDown, 10000, "9999", 5000, 1000});
    BattleSoldier* unit = f.Unit(0);
    BattleSoldier* enemy = f.Enemy(1.0f);
    f.Settle({unit, enemy}, {0, 1.0f});
    f.scene.Start();
    enemy->SetMoveSpeedPerSeconds(2);
    enemy->AttackMultiplyList().clear();
    SkillField::LinkUnit(101, 77);
    f.skills.GetSkillDamageValue(false, *enemy, 101, "Slow");
    // Slow cuts the speed to a quarter, from 2 to 0.5. The row sets just the duration.
    EXPECT_FLOAT_EQ(enemy->MoveSpeedPerSeconds(), 0.5f);
    SkillField::LinkUnit(101, 78);
    f.skills.GetSkillDamageValue(false, *enemy, 101, "AttackDown");
    f.skills.GetSkillDamageValue(false, *enemy, 101, "AttackDown");
    // Two hits leave two entries, unlike AttackUp, where a soldier already under the effect is
    // skipped. Each must take its own entry away again.
    EXPECT_EQ(enemy->AttackMultiplyList().size(), 2u);
    // 65 frames reach just past the 1 s of all three effects, and the speed has to be back at the
    // value it had before the slow.
    f.scene.Runtime().StepFrames(65);
    EXPECT_FLOAT_EQ(enemy->MoveSpeedPerSeconds(), 2);
    EXPECT_TRUE(enemy->AttackMultiplyList().empty());
    EXPECT_TRUE(enemy->ReceivedSkillEffectList().empty());
}

TEST(SkillEffects, ATimedEffectLeavesTheSoldiersNextSortieAlone) {
    SkillField f;
    SkillField::Elements(201, {1});
    SkillField::Skill(78, {SkillType::AttackDown, 10000, "9999", 5000, 1000});
    SkillField::LinkUnit(101, 78);
    BattleSoldier* unit = f.Unit(0);
    BattleSoldier* enemy = f.Enemy(1.0f);
    f.Settle({unit, enemy}, {0, 1.0f});
    // The battle stays unstarted: no attack of the unit adds a factor of its own.
    enemy->AttackMultiplyList().clear();
    f.skills.GetSkillDamageValue(false, *enemy, 101, "AttackDown");
    // The same figure goes out again before the effect ends and gets its own factor.
    ASSERT_TRUE(enemy->SetSortieParameter({"Enemy", "Entry2001"}, 1));
    // The new sortie's own factor is 0.5 as well, the same as the one from AttackDown, so an
    // ending that searched by value would remove it by mistake.
    enemy->AttackMultiplyList().emplace_back(true, 0.5f);
    f.scene.Runtime().StepFrames(65);
    ASSERT_EQ(enemy->AttackMultiplyList().size(), 1u);
    EXPECT_FLOAT_EQ(enemy->AttackMultiplyList()[0].second, 0.5f);
}

TEST(SkillEffects, BlowWaitsAFrameAndSpiritPowerSetsTheRatio) {
    SkillField f;
    SkillField::Elements(201, {1});
    SkillField::Skill(77, {SkillType::Blow});
    SkillField::Skill(79, {SkillType::SpiritPower, 10000, "9999", 25000});
    SkillField::LinkUnit(101, 77);
    BattleSoldier* unit = f.Unit(0);
    BattleSoldier* enemy = f.Enemy(1.0f);
    f.Settle({unit, enemy}, {0, 1.0f});
    f.scene.Start();
    f.skills.GetSkillDamageValue(false, *enemy, 101, "Blow");
    // The hit itself doesn't set the blow; it comes with the next frames, after which the soldier
    // is knocked back. Code that asks right after the hit still sees the old state.
    EXPECT_FALSE(enemy->IsBlow());
    f.scene.Step(2);
    EXPECT_EQ(enemy->State(), Vornex::Soldier::StateEnum::KnockBacking);
    SkillField::LinkUnit(101, 79);
    // The knock-back has moved the enemy, so it is put back in reach for the next cast.
    SkillField::Place(enemy, 1.0f);
    f.skills.ExecuteSkill(101, *unit, true);
    // option2 of 25000 is the ratio 2.5, and ExecuteSkill sets it on the enemy and not on the
    // caster.
    EXPECT_FLOAT_EQ(enemy->SpiritPowerRatio(), 2.5f);
}

}  // namespace
