/*
 * Checks the lookups behind the home screen: items, banners, tips, game constants, mission targets
 * and beacon messages. Each test fills only the tables it needs and reads the answer back through
 * the repository, so a table left unfilled stands for missing data. Missing data shows up as null
 * lists, zeros or a fixed message, and the tests pin down which one each lookup gives. Banner and
 * tip lists also depend on the server clock, which must be set before they are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/master/MasterAssetVersionRepository.h"
#include "game/data/master/MasterBeaconRepository.h"
#include "game/data/master/MasterBeaconRewardRepository.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/master/MasterGameExplanationRepository.h"
#include "game/data/master/MasterHomeBannerRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/master/MasterTipsRepository.h"
#include "tests/game/data/master/MasterTablesIIFixture.h"

using namespace Tarvik;
using namespace master_test;
using namespace master_tables_ii;

namespace {

TEST_F(MasterTablesII, ItemsByTypeAndCafeShortening) {
    Fill<MasterItemRepository>(R"([{"id":90102,"name":"有償幻金石"},{"id":30104},{"id":30101}])");
    // The rows carry no type field, so the row has to be found from the item type alone.
    EXPECT_EQ(MasterItemRepository::FindByItemType(ItemType::PaidGem)->Id(), 90102);
    EXPECT_EQ(MasterItemRepository::FindById(30104)->CafeSalesShorteningType(),
              ShorteningSalesType::Three);
    // An item that is no shortening item gives the value 0, compared as a plain number.
    EXPECT_EQ(static_cast<int>(MasterItemRepository::FindById(30101)->CafeSalesShorteningType()),
              0);
    // The icon name is a fixed prefix followed by the item id.
    EXPECT_EQ(MasterItemRepository::FindById(90102)->IconAssetName(), "co_icon_item_90102");
    EXPECT_FALSE(
        MasterItemRepository::FindById(90102)->LoadIconSprite(AssetBundleCategoryType::Mission));
}

TEST_F(MasterTablesII, BannersHigherPriorityFirstThenSmallerIdAndTipsOpen) {
    // Banner 20 leads with priority 9, then 3 and 12 share priority 5 and the smaller id goes
    // first. Banner 21 has the highest priority but starts in 2027, so the date check must come
    // into play whatever the priority.
    Fill<MasterHomeBannerRepository>(R"([
        {"id":12,"priority":5,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":3,"priority":5,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":20,"priority":9,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":21,"priority":99,"startDate":"2027/01/01 00:00:00","endDate":"2027/02/01 00:00:00"}])");
    // Tip 1 starts at the very second the clock is set to, so its start bound counts as open.
    Fill<MasterTipsRepository>(R"([
        {"id":1,"startDate":"2026/12/27 10:00:00","endDate":"2026/12/28 00:00:00"},
        {"id":2,"startDate":"2026/12/28 00:00:00","endDate":"2026/12/29 00:00:00"}])");
    SetServerNow(2026, 12, 27, 10);
    EXPECT_EQ(Ids<MasterHomeBannerRepository>(MasterHomeBannerRepository::CurrentBannerList()),
              (std::vector<std::int64_t>{20, 3, 12}));
    EXPECT_EQ(Ids<MasterTipsRepository>(MasterTipsRepository::FindAllOpenTips()),
              (std::vector<std::int64_t>{1}));
    // Past every end date both lists are null, not empty. The explanation table has no rows and
    // gives null as well.
    SetServerNow(2030, 1, 1, 0);
    EXPECT_FALSE(MasterHomeBannerRepository::CurrentBannerList());
    EXPECT_FALSE(MasterTipsRepository::FindAllOpenTips());
    EXPECT_FALSE(MasterGameExplanationRepository::FindAllByCategory(GameExplanationType::QuestTop));
}

TEST_F(MasterTablesII, ConstantsReadTheirValueAsANumber) {
    // The value is stored as text and must be a number as a whole: "12abc" reads as 0 and not as
    // 12, and so does a row without a value.
    Fill<MasterGameConstantRepository>(R"([{"id":1,"key":"MaximumStorageCapacity","value":"300"},
        {"id":2,"key":"MaximumExLevel","value":"12abc"},{"id":3,"key":"MaximumRareLevel"}])");
    EXPECT_EQ(MasterGameConstantRepository::MaximumStorageCapacity(), 300);
    EXPECT_EQ(MasterGameConstantRepository::MaximumExLevel(), 0);
    EXPECT_EQ(MasterGameConstantRepository::MaximumRareLevel(), 0);
    // An absent constant reads as 0, as an absent value does, and raises nothing.
    EXPECT_EQ(MasterGameConstantRepository::MaximumUltraRareLevel(), 0);
    EXPECT_EQ(MasterGameConstantRepository::IntValue("NoSuchConstant"), 0);
    // The row itself is still found by its key, although its value reads as 0.
    EXPECT_EQ(MasterGameConstantRepository::FindByKey("MaximumExLevel")->Id(), 2);
}

TEST_F(MasterTablesII, MissionTargetsPerType) {
    // Pairs an achievement type with the clear count expected for it. Types 0 and 18 lie just
    // outside the range 1 to 17 and expect 0.
    struct Case {
        int type;
        int target;
    };
    // Option 1 is 3 and option 2 is 10: the types that count a named thing take option 2.
    const std::vector<Case> cases{{0, 0},  {1, 3},  {2, 3},  {3, 3},   {4, 10},  {5, 10},  {6, 3},
                                  {7, 3},  {8, 3},  {9, 3},  {10, 10}, {11, 10}, {12, 10}, {13, 3},
                                  {14, 3}, {15, 3}, {16, 3}, {17, 10}, {18, 0}};
    for (auto& c : cases) {
        // Each pass reuses mission id 1, so the row of the pass before is deleted first and the
        // lookup can only see the type under test.
        MasterMissionRepository::DeleteAll();
        Fill<MasterMissionRepository>("[{\"id\":1,\"achievementTypeId\":" + std::to_string(c.type) +
                                      ",\"option1\":3,\"option2\":10}]");
        EXPECT_EQ(MasterMissionRepository::FindById(1)->RequiredMissionClearCount(), c.target)
            << "type " << c.type;
    }
}

TEST_F(MasterTablesII, BeaconMessage) {
    // The beacon table is still empty, so the message says that no such beacon exists.
    EXPECT_EQ(MasterBeaconRewardRepository::RewardMessageByBeaconId(1),
              "存在しないビーコン情報です");
    Fill<MasterBeaconRepository>(
        R"([{"id":1,"name":"A","unitId":7},{"id":2,"name":"B","unitId":1}])");
    Fill<MasterItemRepository>(R"([{"id":30101,"name":"団子"}])");
    // The message is a fixed heading, a line with the beacon's name and unitId, then a line for
    // the reward. For beacon 1 that is "A : 7" and "団子 : 3", the item's name coming from the item
    // table through relationMasterId.
    Fill<MasterBeaconRewardRepository>(
        R"([{"id":1,"beaconId":1,"relationId":2,"relationMasterId":30101,"quantity":3}])");
    EXPECT_EQ(MasterBeaconRewardRepository::RewardMessageByBeaconId(1),
              "ビーコンを感知しました\n報酬を受け取ることができます\n\nA : 7\n団子 : 3\n");
    // Beacon 2 has no reward rows, so its message ends after its own line.
    EXPECT_EQ(MasterBeaconRewardRepository::RewardMessageByBeaconId(2),
              "ビーコンを感知しました\n報酬を受け取ることができます\n\nB : 1\n");
    // Without an asset version row the major version reads as 0.
    EXPECT_EQ(MasterAssetVersionRepository::MajorVersion(), 0);
}

}  // namespace
