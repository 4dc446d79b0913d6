/*
 * Checks how cafe places unlock and how reward rows turn into names and texts. A reward row holds
 * only a relation and an id, so the name comes from the item or scenario table, which has to be
 * filled before the text is read. The player's stage and scenario rows supply the unlocks and read
 * marks. Several cases leave a linked row out on purpose, to fix what the caller gets when a link
 * leads nowhere.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterLoginBonusRewardRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/master/MasterTablesIIFixture.h"

using namespace Tarvik;
using namespace master_test;
using namespace master_tables_ii;

namespace {

TEST_F(MasterTablesII, CafePlacesAndRewardLists) {
    // Place 1 needs no stage and is open from the start. Stage 40 has a row but is not cleared,
    // stage 41 has no row, and stage 42 is cleared, so of the other places only 4 is open.
    Fill<MasterCafeStaffSalesPlaceRepository>(R"([{"id":1,"typeId":1},
        {"id":2,"typeId":1,"requiredStageId":40},{"id":3,"typeId":2,"requiredStageId":41},
        {"id":4,"typeId":3,"requiredStageId":42}])");
    UserStageRepository::Insert(engine::Json::Parse(R"([{"id":1,"stageId":40,"isCleared":false},
                                                        {"id":2,"stageId":42,"isCleared":true}])")
                                    .AsList());
    using P = MasterCafeStaffSalesPlaceRepository;
    EXPECT_EQ(Ids<P>(P::GetReleacedPlace(CafeStaffSalesType::HandshakeSession)),
              (std::vector<std::int64_t>{1}));
    // The one place of this type is locked, which gives an empty list; once that place is deleted
    // the type has no places and the result is null.
    auto none = P::GetReleacedPlace(CafeStaffSalesType::Gravure);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(P::FindById(4)->IsRelease());
    P::DeleteById(3);
    EXPECT_FALSE(P::GetReleacedPlace(CafeStaffSalesType::Gravure));
    // The 03 is the place's type 3 written with two digits, not its id 4.
    EXPECT_EQ(P::FindById(4)->IdleWorkingSkeletonDataPath(),
              "data/50_SkeletonTexture/Cafe/work_03/work_03_SkeletonData");

    Fill<MasterItemRepository>(R"([{"id":30101,"name":"団子"},{"id":30102,"name":"札"}])");
    // The row with id 0 is there to be found by a piece of text that is no number. Row 13 names
    // item 555, which does not exist.
    Fill<MasterCafeStaffSalesRewardRepository>(R"([{"id":7,"itemId":30101,"quantity":2},
        {"id":12,"itemId":30102,"quantity":1},{"id":0,"itemId":30102,"quantity":9},
        {"id":13,"itemId":555,"quantity":1}])");
    struct Case {
        const char* text;
        std::vector<std::string> titles;
    };
    // Titles come in the order of the table rows, not of the text, and a repeated id counts once:
    // "12,7,12," gives row 7, then row 12. In "x,,7" the x matches row 0, which was filled after
    // row 7 and so comes second. An empty text matches nothing, not even row 0.
    const std::vector<Case> cases{
        {"12,7,12,", {"団子", "札"}},
        {"", {}},
        {"99,", {}},
        {"x,,7", {"団子", "札"}},  // a piece that is no number counts as 0
        {"13,", {}},               // its item row is missing
    };
    for (auto& c : cases) {
        std::vector<std::string> titles;
        for (auto& data : MasterCafeStaffSalesRewardRepository::CreateGetItemDataList(c.text))
            titles.push_back(data.Title());
        EXPECT_EQ(titles, c.titles) << c.text;
    }
}

TEST_F(MasterTablesII, MissionAndLoginBonusRewardTexts) {
    Fill<MasterScenarioRepository>(R"([{"id":3,"name":"序章"}])");
    Fill<MasterItemRepository>(R"([{"id":30101,"name":"団子"}])");
    // Relation type 3 points into the scenario table and type 2 into the item table, so the same
    // relationMasterId field is read against different tables.
    Fill<MasterMissionRepository>(
        R"([{"id":1,"relationTypeId":3,"relationMasterId":3,"rewardQuantity":2},
                                      {"id":2,"relationTypeId":2,"relationMasterId":30101,"rewardQuantity":5}])");
    EXPECT_EQ(MasterMissionRepository::FindById(1)->RewardToString(), "序章 × 2");
    EXPECT_EQ(MasterMissionRepository::FindById(2)->RewardToString(), "団子 × 5");
    EXPECT_FALSE(MasterMissionRepository::FindById(1)->LoadMissionIcon());
    // The read marks and their scenarios, both ways.
    auto mark = UserScenarioRepository::Insert(
        *engine::Json::Parse(R"({"id":1,"scenarioId":3,"isRead":true})").AsDict());
    // Scenario 4 has no master row, so this mark's lookup finds nothing.
    auto lost =
        UserScenarioRepository::Insert(*engine::Json::Parse(R"({"id":2,"scenarioId":4})").AsDict());
    EXPECT_EQ(MasterScenarioRepository::FindById(3)->UserScenario(), mark);
    EXPECT_EQ(mark->MasterScenario(), MasterScenarioRepository::FindById(3));
    EXPECT_FALSE(lost->MasterScenario());
    // Scenario 5 has no read mark, the missing link seen from the other side.
    Fill<MasterScenarioRepository>(R"([{"id":5}])");
    EXPECT_FALSE(MasterScenarioRepository::FindById(5)->UserScenario());

    // The rows are out of day order, so the next day cannot be found by taking the next row or id.
    Fill<MasterLoginBonusRewardRepository>(R"([
        {"id":1,"loginBonusId":2,"loginBonusNumber":20},{"id":2,"loginBonusId":2,"loginBonusNumber":5},
        {"id":3,"loginBonusId":2,"loginBonusNumber":10},{"id":4,"loginBonusId":1,"loginBonusNumber":8},
        {"id":5,"loginBonusId":2,"loginBonusNumber":7,"relationId":3,"relationMasterId":3,"rewardQuantity":5},
        {"id":6,"loginBonusId":2,"loginBonusNumber":3,"relationId":2,"relationMasterId":30101}])");
    auto day = [](std::int64_t id) { return MasterLoginBonusRewardRepository::FindById(id); };
    // The next day is the smallest larger number within the same login bonus. From 7 that is 10,
    // as the nearer 8 belongs to bonus 1; from 3 it is 5; after 20 there is none and the text is
    // empty.
    EXPECT_EQ(day(5)->NextTotalLoginBonus(), "次の通算ログインボーナスは10日目です");
    EXPECT_EQ(day(6)->NextTotalLoginBonus(), "次の通算ログインボーナスは5日目です");
    EXPECT_EQ(day(1)->NextTotalLoginBonus(), "");
    EXPECT_EQ(day(5)->RewardQuantityToString(), "×5");
    // A row with relation 3 gives no reward name here, while relation 2 reads the item's name.
    EXPECT_EQ(day(5)->GetRewardName(), "");
    EXPECT_FALSE(day(5)->LoadLoginBonusIcon(AssetBundleCategoryType::LoginBonus));
    EXPECT_EQ(day(6)->GetRewardName(), "団子");
}

}  // namespace
