// The rules of one owned character's view: caps, evolution, the level-up cost, texts and names,
// and what a view answers when its rows are missing.
#include <gtest/gtest.h>

#include "tests/game/unit/UnitTablesFixture.h"

namespace unit_test {
namespace {

// Each test writes master and owned rows first and then asks a CharacterData view built on them.
// AddOwned takes the owned id, the master id, the level and an optional bonus level. Views look up
// much of their data when asked, so rows added after a view is built still count, while a changed
// row under a reused id needs the cache cleared.
class CharacterRules : public UnitTables {};

TEST_F(CharacterRules, LevelCapByRarity) {
    struct Case {
        int rarity, level;
        bool atCap;
    };
    // For rarities 1 to 4 the cap is 10 * (rarity + 1): 20, 30, 40, 50. A level past the cap, such
    // as 60 at rarity 4, still counts as capped. Rarities outside that range, here 0 and 7, have
    // no cap, so even level 99 answers false.
    for (Case c : {Case{1, 19, false}, Case{1, 20, true}, Case{2, 29, false}, Case{2, 30, true},
                   Case{3, 39, false}, Case{3, 40, true}, Case{4, 49, false}, Case{4, 50, true},
                   Case{4, 60, true}, Case{0, 99, false}, Case{7, 99, false}}) {
        // Master id 100 returns with another rarity in every case, so what the last case cached
        // has to go first.
        Vornex::CacheManager::ClearCache();
        AddMaster({.id = 100, .rarity = c.rarity});
        CharacterData view(AddOwned(1, 100, c.level));
        EXPECT_EQ(view.IsLevelMax(), c.atCap) << "rarity " << c.rarity << " level " << c.level;
    }
}

TEST_F(CharacterRules, OnlyAnArtifactWhosePairIsOwnedEvolvesAtItsRaritysLevel) {
    struct Case {
        int type, rarity, level;
        bool ownsPair, can;
    };
    // The level needed is 5 * (rarity + 1): 10, 15, 20 and 25 for rarities 1 to 4. The last four
    // cases have level enough and fail for one other reason each: the pair is not owned, the
    // rarity is 0, or the type is a familiar or a unit.
    for (Case c : {Case{kArtifact, 1, 9, true, false}, Case{kArtifact, 1, 10, true, true},
                   Case{kArtifact, 2, 15, true, true}, Case{kArtifact, 3, 19, true, false},
                   Case{kArtifact, 3, 20, true, true}, Case{kArtifact, 4, 24, true, false},
                   Case{kArtifact, 4, 25, true, true}, Case{kArtifact, 3, 40, false, false},
                   Case{kArtifact, 0, 40, true, false}, Case{kFamiliar, 3, 40, true, false},
                   Case{kUnit, 4, 50, true, false}}) {
        Vornex::CacheManager::ClearCache();
        AddMaster({.id = 500, .type = c.type, .rarity = c.rarity});
        AddMaster({.id = 501, .type = c.type, .rarity = c.rarity});
        AddEvolution(500, 501);
        CharacterData view(AddOwned(1, 500, c.level));
        // The pair is added after the view is built, so CanEvolution has to look for it at the
        // time of the call.
        if (c.ownsPair) AddOwned(2, 501, 1);
        EXPECT_EQ(view.CanEvolution(), c.can)
            << "type " << c.type << " rarity " << c.rarity << " level " << c.level;
    }
}

TEST_F(CharacterRules, ExchangeSwitchesToThePairAndKeepsTheWorkingLevel) {
    AddMaster({.id = 500, .type = kArtifact, .rarity = 3, .category = 9});
    AddMaster({.id = 501, .type = kArtifact, .rarity = 3, .category = 9});
    AddEvolution(500, 501);
    AddOwned(2, 501, 1);

    // One level short of the 20 that rarity 3 needs: the exchange does nothing, and the view stays
    // on its own row.
    CharacterData tooLow(AddOwned(1, 500, 19));
    tooLow.ExchangeEvolution();
    EXPECT_EQ(tooLow.UserCharacterGroup()->Id(), 1);
    EXPECT_EQ(tooLow.MasterCharacterId(), 500);

    CharacterData view(UserCharacterGroupRepository::FindById(1));
    // The owned row still says 19. The working level set on the view is what allows the exchange.
    view.SetLevel(20);
    view.SetIsSelected(true);
    EXPECT_EQ(view.BattleIconName(), "chr_icon_b_000500");  // the master row is now cached
    view.ExchangeEvolution();
    EXPECT_EQ(view.UserCharacterGroup()->Id(), 2);
    EXPECT_EQ(view.MasterCharacterId(), 501);
    EXPECT_EQ(view.GetCharacterName(), "master501");
    // The icon was asked for before the exchange, so a master row kept from then would still give
    // 000500 here.
    EXPECT_EQ(view.BattleIconName(), "chr_icon_b_000501");
    // The pair's own row is at level 1; the view carries its working level of 20 across, and its
    // selection too.
    EXPECT_EQ(view.Level(), 20);
    EXPECT_TRUE(view.IsSelected());
    EXPECT_TRUE(view.IsEvolutionCharacter());
}

TEST_F(CharacterRules, LevelUpCostIsExactDecimalTruncatedTowardZero) {
    struct Case {
        int required, ability;
        std::int64_t cost;
    };
    // The ability value counts in ten-thousandths: 105 * 9500 / 10000 = 99.75, which gives 99, and
    // 7 at 5000 is 3.5, which gives 3. A cost of 1 at 9999 drops to 0. The 100000 case must come
    // to 33330 exactly, since a result a hair below would be cut to 33329.
    for (Case c : {Case{105, 9500, 99}, Case{1, 9999, 0}, Case{200, 10000, 200},
                   Case{100000, 3333, 33330}, Case{7, 5000, 3}}) {
        Vornex::CacheManager::ClearCache();
        AddMaster({.id = 100, .rarity = 4});
        AddRequirement(10, c.required);
        SetAbility(c.ability);
        CharacterData view(AddOwned(1, 100, 10));
        EXPECT_EQ(view.LevelUpCost(), c.cost) << c.required << " at " << c.ability;
    }
}

TEST_F(CharacterRules, StrengtheningNeedsTheWholeCostAndStopsAtTheCap) {
    AddMaster({.id = 100, .rarity = 1});  // Ex: cap 20
    AddRequirement(19, 105);
    // Level 20 has a requirement of its own, so the refusal at the end can come only from the cap
    // and not from a missing row.
    AddRequirement(20, 300);
    SetAbility(9500);
    CharacterData view(AddOwned(1, 100, 19));
    // The cost is 105 * 9500 / 10000, cut to 99. Holding exactly that much is enough, one less is
    // not.
    EXPECT_TRUE(view.CanStrengthen(99));
    EXPECT_FALSE(view.CanStrengthen(98));
    EXPECT_FALSE(view.HasGrowthed());

    std::int64_t held = 150;
    // ExecuteGrowth takes the cost out of the variable passed in, 150 - 99 = 51, and raises only
    // the view's level.
    view.ExecuteGrowth(held);
    EXPECT_EQ(held, 51);
    EXPECT_EQ(view.Level(), 20);
    EXPECT_TRUE(view.HasGrowthed());
    EXPECT_EQ(UserCharacterRepository::FindById(1001)->Level(), 19);  // the table is untouched
    EXPECT_FALSE(view.CanStrengthen(1'000'000));                      // at the cap
}

// Pending level-ups are the ones bought on the device and not yet held by the row; taking them
// back returns exactly what they cost.
TEST_F(CharacterRules, PendingLevelUpsAreOnlyTheBoughtOnesAndComeBackAtTheirCost) {
    AddMaster({.id = 100, .rarity = 4});
    AddRequirement(10, 105);
    AddRequirement(11, 300);
    SetAbility(9500);
    CharacterData view(AddOwned(1, 100, 10));
    std::int64_t held = 1000;
    view.ExecuteGrowth(held);  // 99
    view.ExecuteGrowth(held);  // 285
    EXPECT_EQ(view.PendingLevels(), 2);
    // Built from the untouched row, this view starts at level 10. KeepGrowthOf brings over the two
    // bought levels, so a view can be rebuilt without losing them.
    CharacterData rebuilt(UserCharacterGroupRepository::FindById(1));
    rebuilt.KeepGrowthOf(view);
    EXPECT_EQ(rebuilt.Level(), 12);
    EXPECT_EQ(rebuilt.PendingLevels(), 2);
    // Refunds 99 + 285 = 384 on top of the 616 left, back to 1000. The price of each level must be
    // the one paid for it, since the two differ.
    view.RevertGrowth(held);
    EXPECT_EQ(held, 1000);
    EXPECT_EQ(view.Level(), 10);
    EXPECT_FALSE(view.HasGrowthed());

    // A level carried over from another form's row is nothing bought here.
    CharacterData carried(UserCharacterGroupRepository::FindById(1));
    // SetLevel changes the level without recording a purchase. A refund for these ten levels would
    // hand out experience that was never spent.
    carried.SetLevel(20);
    EXPECT_FALSE(carried.HasGrowthed());
    carried.RevertGrowth(held);
    EXPECT_EQ(carried.Level(), 20);
    EXPECT_EQ(held, 1000);
}

TEST_F(CharacterRules, NoAbilityValueOrNoRequirementCostsNothing) {
    AddMaster({.id = 100, .rarity = 4});
    AddRequirement(10, 500);
    CharacterData view(AddOwned(1, 100, 10));
    EXPECT_EQ(view.LevelUpCost(), 0);  // the master table holds no value for the ability
    // Level 11 has no requirement row. With an ability value now present, the zero cost can come
    // only from that gap.
    view.SetLevel(11);
    SetAbility(10000);
    EXPECT_EQ(view.GetExperienceNeededForTheNextLevel(), 0);
    EXPECT_EQ(view.LevelUpCost(), 0);
}

TEST_F(CharacterRules, TextsAndAssetNames) {
    AddCategory(7, "リオ");
    AddMaster({.id = 42, .type = kUnit, .rarity = 3, .style = 3, .category = 7});
    AddMaster({.id = 43, .type = kFamiliar, .rarity = 4, .style = 5, .category = 7});
    CharacterData unit(AddOwned(1, 42, 12));
    CharacterData bonus(AddOwned(2, 43, 12, 3));

    EXPECT_EQ(unit.LevelToString(), "12");
    // A bonus level is shown apart from the level, as a coloured suffix, and is not added to it:
    // 12 and +3, not 15.
    EXPECT_EQ(bonus.LevelToString(), "12<color=#009944FF>+3</color>");
    EXPECT_EQ(unit.GetTargetAttackCountToString(), "全て");
    // The update names only the target count. The name checked below still reads master43, so the
    // fields left out keep their values.
    MasterCharacterRepository::UpdateById(Parse(R"({"id":43,"attackTargetCount":3})").AsDict());
    EXPECT_EQ(bonus.GetTargetAttackCountToString(), "3");

    // The forms differ in padding: the icon name fills the id to six digits, the skeleton name
    // uses it bare, and the style icon has two digits.
    EXPECT_EQ(unit.BattleIconName(), "chr_icon_b_000042");
    EXPECT_EQ(unit.SkeletonTemplateName(), "chr_unit_42");
    EXPECT_EQ(unit.AttackStyleIconPath(), "data/03_Unit/Texture/un_icon_class_03");
    EXPECT_EQ(unit.RarityIconPath(), "data/03_Unit/Texture/un_gacha_SuperRare");
    EXPECT_EQ(unit.GetCharacterName(), "リオ");       // a unit goes by its person's name
    EXPECT_EQ(bonus.GetCharacterName(), "master43");  // anything else by its own
}

// Every fighting style's badge is a built-in picture, not the placeholder.
TEST_F(CharacterRules, EveryAttackStyleHasItsIcon) {
    for (int style = 1; style <= 5; ++style) {
        // Ids grow with the style, 51 to 55 for masters and 11 to 15 for owned rows, so no case
        // meets another's cached row and no clearing is needed.
        AddMaster({.id = 50 + style, .type = kUnit, .rarity = 1, .style = style});
        CharacterData unit(AddOwned(10 + style, 50 + style, 1));
        EXPECT_NE(unit.LoadAttackStyleIconSprite(), nullptr) << unit.AttackStyleIconPath();
    }
}

TEST_F(CharacterRules, MissingRowsAnswerEmptyAndLookAgainLater) {
    // A view on no owned row at all must still answer, with empty values and level 0.
    CharacterData none(nullptr);
    EXPECT_EQ(none.GetMasterCharacter(), nullptr);
    EXPECT_EQ(none.LoadBattleIconSprite(), nullptr);
    EXPECT_FALSE(none.IsInParty());
    EXPECT_EQ(none.LevelToString(), "0");

    CharacterData orphan(AddOwned(1, 999, 30));  // no master row
    EXPECT_EQ(orphan.GetMasterCharacter(), nullptr);
    // Without a master row the rarity is unknown, so there is no cap to reach, and level 30
    // answers false.
    EXPECT_FALSE(orphan.IsLevelMax());
    EXPECT_FALSE(orphan.CanEvolution());
    EXPECT_FALSE(orphan.HasSkill());
    EXPECT_EQ(orphan.GetCharacterName(), "");
    EXPECT_EQ(orphan.BattleIconName(), "");
    EXPECT_EQ(orphan.GetAttackCount(), 0);
    EXPECT_EQ(orphan.LoadSkillTargetElementSpriteList(), nullptr);
    orphan.ExchangeEvolution();  // nothing to swap to
    EXPECT_EQ(orphan.UserCharacterGroup()->Id(), 1);

    AddMaster({.id = 999, .rarity = 1});  // the row arrives: the next lookup finds it
    // A failed lookup must not be remembered, or the view would stay empty after the row has come.
    // Rarity 1 caps at 20, so the same level 30 now counts as capped.
    EXPECT_NE(orphan.GetMasterCharacter(), nullptr);
    EXPECT_TRUE(orphan.IsLevelMax());
    // Dispose does not end the view: its level stays, and the master row can be looked up again.
    orphan.Dispose();
    EXPECT_EQ(orphan.Level(), 30);
    EXPECT_NE(orphan.GetMasterCharacter(), nullptr);
}

TEST_F(CharacterRules, InPartyReadsEverySavedParty) {
    AddMaster({.id = 100});
    CharacterData member(AddOwned(1, 100, 1));
    // Both owned rows share master 100, so only the owned id can tell them apart; matching by
    // master would put both in the party.
    CharacterData other(AddOwned(2, 100, 1));
    PutInParty(1);
    EXPECT_TRUE(member.IsInParty());
    EXPECT_FALSE(other.IsInParty());
}

}  // namespace
}  // namespace unit_test
