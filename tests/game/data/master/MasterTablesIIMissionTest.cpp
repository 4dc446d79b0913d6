/*
 * Checks which missions a player can collect and how a mission cell shows its progress. The master
 * rows give each mission its target and its conditions, and the player's rank, mission, stage and
 * clear-count rows give the progress; the cell lists join the two. The test starts with no data,
 * fills both sides, then reads the list, the badge and single cells. The rank row is deleted only
 * near the end, after a cell has read it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/home/mission/MissionCellLists.h"
#include "tests/game/data/master/MasterTablesIIFixture.h"

using namespace Tarvik;
using namespace master_test;
using namespace master_tables_ii;

namespace {

TEST_F(MasterTablesII, ReceivableMissionsAndTheBadge) {
    using R = MasterMissionRepository;
    // With no missions the list is null, and the badge must cope with that and stay off.
    EXPECT_FALSE(MissionCellLists::GetReceivableMissionList());
    EXPECT_FALSE(MissionCellLists::ExistReceivableMission());
    Fill<MasterMissionRepository>(R"([
        {"id":1,"categoryId":1,"achievementTypeId":1,"option1":5},
        {"id":2,"categoryId":3,"achievementTypeId":1,"option1":5},
        {"id":3,"categoryId":3,"achievementTypeId":1,"option1":50},
        {"id":4,"categoryId":3,"achievementTypeId":1,"option1":5,"requiredStageId":77},
        {"id":5,"categoryId":4,"achievementTypeId":17,"option1":9,"option2":0},
        {"id":6,"categoryId":4,"achievementTypeId":1,"option1":50,"requiredMissionId":2},
        {"id":7,"categoryId":5,"achievementTypeId":1,"option1":1}])");
    // Rank 7 is the progress of the type 1 missions: 7 fills a target of 5 or 1 but not one of 50.
    UserBasicInfoRepository::Insert(*engine::Json::Parse(R"({"id":1,"rank":7})").AsDict());
    // Mission 2 gets no row here, so mission 6, which requires it, stays locked although the
    // server marks it clear.
    UserMissionRepository::Insert(engine::Json::Parse(R"([
        {"id":10,"missionId":1,"isClear":true,"isReceived":true},
        {"id":11,"missionId":3,"isClear":true},
        {"id":12,"missionId":6,"isClear":true},
        {"id":13,"missionId":99,"isClear":true}])")
                                      .AsList());
    UserStageRepository::Insert(
        *engine::Json::Parse(R"({"id":1,"stageId":77,"isCleared":false})").AsDict());
    // Mission 5 counts clears of stage 9, named by its option 1, so its progress is 4 against a
    // target of 0.
    UserMissionRecordStageRepository::Insert(
        *engine::Json::Parse(R"({"id":1,"stageId":9,"clearNum":4})").AsDict());

    // 1 received; 2 full on the client's count; 3 cleared by the server though not full;
    // 4 waits for its stage; 5 has a zero target, so is full; 6 waits for mission 2; 7 full.
    std::vector<std::int64_t> ids;
    auto receivable = MissionCellLists::GetReceivableMissionList();
    ASSERT_TRUE(receivable);
    for (auto& cell : *receivable) ids.push_back(cell.MasterMission()->Id());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3, 5, 7}));
    EXPECT_TRUE(MissionCellLists::ExistReceivableMission());

    MissionListCellData zero(R::FindById(5));
    EXPECT_EQ(zero.GetCurrentMissionProgress(), 4);
    // The text holds the progress down to the target, so 4 of 0 reads "0 / 0". The fill amount
    // gives 1 for a zero target, where 4 / 0 would be infinite.
    EXPECT_EQ(zero.GetMissionProgressToString(), "0 / 0");
    EXPECT_EQ(zero.GetMissionFillAmount(), 1.0f);
    EXPECT_TRUE(zero.IsReceivable());

    MissionListCellData over(R::FindById(7));
    EXPECT_EQ(over.GetMissionProgressToString(), "1 / 1");
    // Unlike the text, the fill amount is not capped: 7 / 1 gives 7.
    EXPECT_EQ(over.GetMissionFillAmount(), 7.0f);
    UserBasicInfoRepository::DeleteAll();
    EXPECT_EQ(over.GetMissionFillAmount(), 7.0f);  // kept from the first reading

    // Two kinds of nothing: category value 6 gives a list without cells, Monthly gives null.
    EXPECT_TRUE(
        MissionCellLists::GetMissionListByMissionCategoryType(static_cast<MissionCategoryType>(6))
            ->empty());
    EXPECT_FALSE(
        MissionCellLists::GetMissionListByMissionCategoryType(MissionCategoryType::Monthly));
    // Normal cells come from the player's rows: mission 1 only (99 has no master row).
    EXPECT_EQ(MissionCellLists::FindAllNormalMissionToCellInfo()->size(), 1u);
}

}  // namespace
