/*
 * Exercises the lookups that lead from a character to its other master rows (admin data, rank-up
 * rates, experience, evolution, elements, profile, voices) and from the user's character groups
 * into those tables. Each test fills just the tables it needs from JSON and then reads through the
 * repositories or entities. What a missing row gives depends on the method: null, an empty list or
 * string, a result that tests false, or built-in default factors. The voice pickers also depend on
 * the server date and on the random generator passed in.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/random/ExRandom.h"
#include "game/data/master/MasterAdminCharacterRepository.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterEvolutionRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRankupRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterTalkRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/master/MasterExperienceTypeRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "tests/game/data/master/MasterCharacterTablesFixture.h"
#include "tests/game/data/master/MasterTestSupport.h"

using namespace Tarvik;
using namespace master_test;

namespace {

// The id is 2^32 + 101. Cut to 32 bits it would become 101 and wrongly match the second admin row,
// with range 2. The row for character 0 catches a lookup that falls back to 0.
TEST_F(MasterCharacterTables, TheAdminJoinKeepsAllSixtyFourBits) {
    Fill<MasterCharacterRepository>(R"([{"id":4294967397}])");
    Fill<MasterAdminCharacterRepository>(R"([{"id":1,"characterId":0,"range":1},
                                             {"id":2,"characterId":101,"range":2},
                                             {"id":3,"characterId":4294967397,"range":3}])");
    auto admin = MasterCharacterRepository::FindById(4294967397)->MasterAdminCharacterEntity();
    ASSERT_NE(admin, nullptr);
    EXPECT_EQ(admin->Range(), 3);
}

TEST_F(MasterCharacterTables, RankUpFactorsWithAndWithoutARow) {
    // Without a row for the character, built-in factors are returned. The cost list repeats its
    // last value, while the attack list goes on rising to 1.4.
    EXPECT_EQ(MasterCharacterRankupEntity::GetRankupCostFactorList(1),
              (std::vector<double>{1.0, 1.1, 1.2, 1.3, 1.3}));
    EXPECT_EQ(MasterCharacterRankupEntity::GetRankupAttackFactorList(1),
              (std::vector<double>{1.0, 1.1, 1.2, 1.3, 1.4}));
    // Rates are in ten-thousandths, so 12500 means 1.25. The second row for the same character
    // must be ignored; if it were used, the first cost factor would be 0.0001.
    Fill<MasterCharacterRankupRepository>(R"([{"id":1,"characterId":1,
        "rankupCostRate1":10000,"rankupCostRate2":12500,"rankupCostRate3":15000,"rankupCostRate4":20000,
        "rankupAttackRate1":11000,"rankupAttackRate2":12000,"rankupAttackRate3":13000,"rankupAttackRate4":15000},
        {"id":2,"characterId":1,"rankupCostRate1":1}])");
    // The four cost rates fill entries 0 to 3 and the last is repeated. The attack list below
    // instead starts with a fixed 1.0 and puts its four rates in entries 1 to 4. The doubles are
    // compared exactly, so a change in how a rate is scaled can fail here by a rounding bit.
    EXPECT_EQ(MasterCharacterRankupEntity::GetRankupCostFactorList(1),
              (std::vector<double>{1.0, 1.25, 1.5, 2.0, 2.0}));
    EXPECT_EQ(MasterCharacterRankupEntity::GetRankupAttackFactorList(1),
              (std::vector<double>{1.0, 1.1, 1.2, 1.3, 1.5}));
}

TEST_F(MasterCharacterTables, GrowthJoinsAndKnockBackThresholds) {
    Fill<MasterCharacterRepository>(R"([{"id":1,"experienceTypeId":3,"characterCategoryId":8},
                                        {"id":2,"experienceTypeId":4},{"id":3}])");
    Fill<MasterExperienceTypeRepository>(
        R"([{"id":1,"experienceTypeId":3,"level":1,"requiredExperience":10},
                                             {"id":2,"experienceTypeId":3,"level":2,"requiredExperience":30}])");
    Fill<MasterCharacterCategoryRepository>(R"([{"id":8,"name":"cat"}])");
    Fill<MasterCharacterEvolutionRepository>(
        R"([{"id":1,"baseCharacterId":1,"evolutionCharacterId":2}])");
    auto one = MasterCharacterRepository::FindById(1);
    EXPECT_EQ(one->MasterExperienceTypeByLevel(2)->RequiredExperience(), 30);
    // Type 3 has rows for levels 1 and 2 only, and type 4 of character 2 has none; both cases give
    // null.
    EXPECT_EQ(one->MasterExperienceTypeByLevel(3), nullptr);
    EXPECT_EQ(MasterCharacterRepository::FindById(2)->MasterExperienceTypeByLevel(1), nullptr);
    EXPECT_EQ(one->MasterCharacterCategory()->Name(), "cat");

    // One evolution row serves both directions: from base 1 to 2 and from 2 back to 1.
    EXPECT_EQ(MasterCharacterEvolutionRepository::FindPairCharacterEntity(1)->Id(), 2);
    EXPECT_EQ(MasterCharacterEvolutionRepository::FindPairCharacterEntity(2)->Id(), 1);
    EXPECT_EQ(MasterCharacterEvolutionRepository::FindPairCharacterEntity(3), nullptr);
    // This check looks at the evolved side alone, so base character 1 is false although it has a
    // pair.
    EXPECT_FALSE(MasterCharacterEvolutionRepository::ExistEvolutionCharacterById(1));
    EXPECT_TRUE(MasterCharacterEvolutionRepository::ExistEvolutionCharacterById(2));

    Fill<UserCharacterGroupRepository>(R"([{"id":40,"characterId":1},{"id":41,"characterId":2}])");
    auto base = UserCharacterGroupRepository::FindById(40);
    // The path runs from group 40 to character 1, over the evolution row to character 2, and back
    // to the user's group 41.
    EXPECT_EQ(UserCharacterGroupRepository::FindPairByUserCharacterGroup(base.get())->Id(), 41);

    Fill<MasterKnockBackTypeRepository>(R"([{"id":1,"knockBackTypeId":2,"knockBackHpRatio":7000},
        {"id":2,"knockBackTypeId":2,"knockBackHpRatio":4000},{"id":3,"knockBackTypeId":2,"knockBackHpRatio":1000}])");
    std::vector<int> thresholds;
    auto rows = MasterKnockBackTypeRepository::FindAllByKnockBackTypeId(2);
    ASSERT_TRUE(rows);
    // The ratio is in ten-thousandths of the HP passed in: 1000 * 7000 / 10000 = 700. The
    // thresholds come out in row order, here from high to low.
    for (auto& row : *rows) thresholds.push_back(row->ThresholdHp(1000));
    EXPECT_EQ(thresholds, (std::vector<int>{700, 400, 100}));
}

TEST_F(MasterCharacterTables, ElementsProfilesAndBirthdays) {
    Fill<MasterCharacterElementRepository>(R"([{"id":1,"characterId":5,"elementId":4},
        {"id":2,"characterId":6,"elementId":1},{"id":3,"characterId":5,"elementId":101}])");
    EXPECT_EQ(MasterCharacterElementRepository::GetElementTypeList(5),
              (std::vector<CharacterElementType>{CharacterElementType::SteelBody,
                                                 CharacterElementType::Weapon}));
    EXPECT_TRUE(MasterCharacterElementRepository::GetElementTypeList(7).empty());
    // The number is padded to two digits, 0 is replaced by 9998, and three digits stay as they
    // are.
    EXPECT_EQ(MasterCharacterElementEntity::ElementIconAssetName(7), "co_element_icon_07");
    EXPECT_EQ(MasterCharacterElementEntity::ElementIconAssetName(0), "co_element_icon_9998");
    EXPECT_EQ(MasterCharacterElementEntity::ElementIconAssetName(101), "co_element_icon_101");

    Fill<MasterCharacterProfileRepository>(R"([
        {"id":1,"characterId":5,"albumTypeId":1,"birthday":105,"age":"17","gender":"F"},
        {"id":2,"characterId":6,"albumTypeId":2,"birthday":15,"age":"17"},
        {"id":3,"characterId":7,"albumTypeId":1,"birthday":1231}])");
    auto first = MasterCharacterProfileRepository::FindById(1);
    // The slash is written even when the gender is missing, as profile 2 shows.
    EXPECT_EQ(first->AgeAndGenderToString(), "17/F");
    EXPECT_EQ(MasterCharacterProfileRepository::FindById(2)->AgeAndGenderToString(), "17/");
    // Birthdays are stored as month * 100 + day, so 105 is 5 January and 1231 is 31 December.
    EXPECT_EQ(first->BirthDayToString(), "1月　5日");
    EXPECT_EQ(MasterCharacterProfileRepository::FindById(3)->BirthDayToString(), "12月　31日");
    EXPECT_EQ(MasterCharacterProfileRepository::FindAllUnit()->size(), 2u);
    // No profile has the enemy album type, and the result then tests false instead of being an
    // empty list.
    EXPECT_FALSE(MasterCharacterProfileRepository::FindAllEnemy());

    Fill<UserCharacterGroupRepository>(R"([{"id":1,"characterId":5},{"id":2,"characterId":6},
                                           {"id":3,"characterId":99}])");
    // 5 January becomes 105, which matches the profile of character 5 and so group 1. The birthday
    // 15 of character 6 must not match, as it would if month and day were simply written side by
    // side. Group 3, whose character has no profile, is passed over.
    auto january5 =
        UserCharacterGroupRepository::FindAllBirthdayByDateTime(Vornex::DateTime(2026, 1, 5));
    ASSERT_TRUE(january5);
    ASSERT_EQ(january5->size(), 1u);
    EXPECT_EQ(january5->front()->Id(), 1);
    EXPECT_FALSE(
        UserCharacterGroupRepository::FindAllBirthdayByDateTime(Vornex::DateTime(2026, 11, 30)));
}

TEST_F(MasterCharacterTables, VoicePickersDrawAmongTheirSituationOnly) {
    // Sets the server date that the home and birthday pickers compare with openDay: 1 March is
    // 301.
    SetServerNow(2026, 3, 1, 10);
    Fill<MasterCharacterVoiceRepository>(R"([
        {"id":1,"characterId":5,"voiceCategoryType":2,"voiceOpenTypeId":1,"openDay":0,"voiceFileName":"home_a"},
        {"id":2,"characterId":5,"voiceCategoryType":2,"voiceOpenTypeId":1,"openDay":301,"voiceFileName":"home_b"},
        {"id":3,"characterId":5,"voiceCategoryType":2,"voiceOpenTypeId":2,"openDay":0,"voiceFileName":"player_birthday"},
        {"id":4,"characterId":5,"voiceCategoryType":2,"voiceOpenTypeId":2,"openDay":1231,"voiceFileName":"new_year_eve"},
        {"id":5,"characterId":6,"voiceCategoryType":7,"voiceFileName":"sally_other"},
        {"id":6,"characterId":5,"voiceCategoryType":7,"voiceFileName":"sally"}])");
    // The fixed seed makes the draws the same on every run, so the sets below do not vary.
    auto random = Vornex::ExRandom::GetRandom(3);
    std::set<std::string> home, birthday;
    // One draw shows a single clip, so a hundred are collected in sets, which then hold every clip
    // seen: one that should be excluded shows up as an extra name.
    for (int i = 0; i < 100; ++i) {
        home.insert(MasterCharacterVoiceRepository::GetHomeVoiceNameByCharacterId(5, random.get()));
        birthday.insert(
            MasterCharacterVoiceRepository::GetBirthdayVoiceNameByCharacterId(5, random.get()));
    }
    // Home clips are those with openDay 0 plus those for today, so home_a and home_b both appear.
    EXPECT_EQ(home, (std::set<std::string>{"home_a", "home_b"}));
    // The birthday picker wants openDay to equal today, which leaves out home_a with its 0. Rows 3
    // and 4 have the other open type and stay out of both sets.
    EXPECT_EQ(birthday, (std::set<std::string>{"home_b"}));
    // No generator is needed here: of the two rows with open type 2, the one with openDay 0 is
    // taken and the one for 1231 is not.
    EXPECT_EQ(MasterCharacterVoiceRepository::GetPlayerBirthdayVoiceNameByCharacterId(5),
              "player_birthday");
    // The row of character 6 has the same category and comes first, so this fails if the character
    // id is not checked.
    EXPECT_EQ(MasterCharacterVoiceRepository::GetBattleVoiceNameByCharacterId(
                  5, VoiceCategoryType::Sally),
              "sally");
    // A situation without a clip gives an empty name, which a caller has to expect.
    EXPECT_EQ(MasterCharacterVoiceRepository::GetBattleVoiceNameByCharacterId(
                  5, VoiceCategoryType::Defeat),
              "");
    EXPECT_EQ(MasterCharacterVoiceRepository::GetCafeVoiceNameByCharacterId(5), "");
    EXPECT_FALSE(MasterCharacterVoiceRepository::FindAllByOpenDay(1111));
    // Equal seeds pick equal clips.
    auto a = Vornex::ExRandom::GetRandom(11), b = Vornex::ExRandom::GetRandom(11);
    // Each side advances its own generator once per pass, so the two stay in step and every draw
    // must agree. A picker that drew from a shared source would break this.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(MasterCharacterVoiceRepository::GetHomeVoiceNameByCharacterId(5, a.get()),
                  MasterCharacterVoiceRepository::GetHomeVoiceNameByCharacterId(5, b.get()));
}

// Checks the value Enable has in a newly built entity, before any row data is applied: false for
// talks, true for characters and voices.
TEST_F(MasterCharacterTables, TalkRowsStartDisabledAndOthersEnabled) {
    EXPECT_FALSE(MasterCharacterTalkEntity().Enable());
    EXPECT_TRUE(MasterCharacterEntity().Enable());
    EXPECT_TRUE(MasterCharacterVoiceEntity().Enable());
}

}  // namespace
