#include <gtest/gtest.h>

#include "game/home/mission/MissionCellLists.h"

#include <functional>
#include <string>
#include <vector>

#include "framework/crypto/Encrypt.h"
#include "framework/data/CacheManager.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterAssetVersionRepository.h"
#include "game/data/master/MasterBeaconRepository.h"
#include "game/data/master/MasterBeaconRewardRepository.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterGachaSetupRepository.h"
#include "game/data/master/MasterGachaStepupRepository.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/master/MasterGameExplanationRepository.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/master/MasterHomeBannerRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/master/MasterLoginBonusRewardRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterShopRepository.h"
#include "game/data/master/MasterTipsRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/constants/AppConfig.h"
#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;
using namespace master_test;

namespace {

class MasterTablesII : public ::testing::Test {
protected:
    MasterTablesII() {
        Vornex::CacheManager::ClearCache();
        PrepareFolders();
    }
    ~MasterTablesII() override {
        Vornex::ServerTime::Reset();
        Vornex::CacheManager::ClearCache();
    }

    template <class Repository>
    static std::vector<std::int64_t> Ids(const std::optional<typename Repository::RowList>& rows) {
        std::vector<std::int64_t> ids;
        if (rows)
            for (auto& row : *rows) ids.push_back(row->Id());
        return ids;
    }

    tarvik_test::TestRuntime rt;
};

// Every window from 10:00 to 12:00 on 2026-12-27, asked at both bounds and inside; a row whose
// bound is no date is never inside.
TEST_F(MasterTablesII, EachWindowAtBothBoundsAndWithADateThatIsNoDate) {
    const char* rows =
        R"([{"id":2,"startDate":"2026/12/27 10:00:00","endDate":"2026/12/27 12:00:00"},
                          {"id":3,"startDate":"soon","endDate":"2026/12/27 12:00:00"},
                          {"id":4,"startDate":"2026/12/27 10:00:00"}])";
    Fill<MasterGachaRepository>(rows);
    Fill<MasterItemShopRepository>(rows);
    Fill<MasterGemShopRepository>(rows);
    Fill<MasterHomeBannerRepository>(rows);
    Fill<MasterTipsRepository>(rows);
    struct Case {
        const char* table;
        std::function<bool(std::int64_t)> inside;
        bool atStart, inMiddle, atEnd;
    };
    const std::vector<Case> cases{
        {"gacha", [](auto id) { return MasterGachaRepository::FindById(id)->IsOpen(); }, true, true,
         false},
        {"item shop",
         [](auto id) { return MasterItemShopRepository::FindById(id)->IsWithinSaleDates(); }, true,
         true, true},
        {"gem shop",
         [](auto id) { return MasterGemShopRepository::FindById(id)->IsWithinSalePeriod(); }, true,
         true, false},
        {"banner",
         [](auto id) {
             return MasterHomeBannerRepository::FindById(id)->InWindowAt(Vornex::ServerTime::Now());
         },
         false, true, false},
        {"tips", [](auto id) { return MasterTipsRepository::FindById(id)->IsOpen(); }, true, true,
         true},
    };
    for (auto& c : cases) {
        SetServerNow(2026, 12, 27, 9, 59, 59);
        EXPECT_FALSE(c.inside(2)) << c.table;
        SetServerNow(2026, 12, 27, 10);
        EXPECT_EQ(c.inside(2), c.atStart) << c.table;
        EXPECT_FALSE(c.inside(3)) << c.table;
        EXPECT_FALSE(c.inside(4)) << c.table;
        SetServerNow(2026, 12, 27, 11);
        EXPECT_EQ(c.inside(2), c.inMiddle) << c.table;
        EXPECT_FALSE(c.inside(3)) << c.table;
        SetServerNow(2026, 12, 27, 12);
        EXPECT_EQ(c.inside(2), c.atEnd) << c.table;
        SetServerNow(2026, 12, 27, 12, 0, 1);
        EXPECT_FALSE(c.inside(2)) << c.table;
    }
}

TEST_F(MasterTablesII, OpenGachasLeaveOutTheTutorialsAndFinishedStepUps) {
    Fill<MasterGachaRepository>(R"([
        {"id":1,"type":2,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":5,"type":4,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":6,"type":2,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":7,"type":4,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":8,"type":2,"startDate":"2027/01/01 00:00:00","endDate":"2027/02/01 00:00:00"}])");
    Fill<MasterGachaStepupRepository>(R"([{"id":1,"gachaId":5,"stepUpCount":1},
        {"id":2,"gachaId":5,"stepUpCount":3},{"id":3,"gachaId":5,"stepUpCount":2}])");
    SetServerNow(2026, 12, 27, 10);
    using R = MasterGachaRepository;

    // No record: open, whatever its steps; a record of another type's id changes nothing.
    UserStepupGachaRepository::Insert(
        *engine::Json::Parse(R"({"id":1,"gachaId":6,"count":9})").AsDict());
    EXPECT_EQ(Ids<R>(R::FindAllOpenGacha()), (std::vector<std::int64_t>{5, 6, 7}));
    EXPECT_TRUE(R::FindById(1)->IsOpen());
    EXPECT_EQ(Ids<R>(R::FindAllNonOpenGacha()), (std::vector<std::int64_t>{8}));

    auto record = UserStepupGachaRepository::Insert(
        *engine::Json::Parse(R"({"id":2,"gachaId":5,"count":2})").AsDict());
    EXPECT_TRUE(R::FindById(5)->IsOpen());
    UserStepupGachaRepository::UpdateById(*engine::Json::Parse(R"({"id":2,"count":3})").AsDict());
    EXPECT_FALSE(R::FindById(5)->IsOpen());
    EXPECT_EQ(Ids<R>(R::FindAllOpenGacha()), (std::vector<std::int64_t>{6, 7}));

    // A record but no step rows: nothing left to draw.
    UserStepupGachaRepository::Insert(
        *engine::Json::Parse(R"({"id":3,"gachaId":7,"count":0})").AsDict());
    EXPECT_FALSE(R::FindById(7)->IsOpen());

    SetServerNow(2028, 1, 1, 0);
    EXPECT_FALSE(R::FindAllOpenGacha());
    EXPECT_FALSE(MasterGachaSetupRepository::FindAllByGachaId(5));
}

TEST_F(MasterTablesII, GachaLimitPaidGemsAndDetailPage) {
    Fill<MasterGachaRepository>(R"([{"id":3,"type":1,"isOnce":true,"isFreeGem":false},
                                    {"id":4,"type":2,"isOnce":false,"isFreeGem":false},
                                    {"id":9,"type":2,"isFreeGem":true}])");
    UserGachaRepository::Insert(*engine::Json::Parse(R"({"id":1,"gachaId":4})").AsDict());
    EXPECT_FALSE(MasterGachaRepository::FindById(3)->IsLimitReached());
    EXPECT_FALSE(MasterGachaRepository::FindById(4)->IsLimitReached());
    UserGachaRepository::Insert(*engine::Json::Parse(R"({"id":2,"gachaId":3})").AsDict());
    EXPECT_TRUE(MasterGachaRepository::FindById(3)->IsLimitReached());

    EXPECT_FALSE(MasterGachaRepository::FindById(3)->IsPaidGemOnly());  // Extra: tickets
    EXPECT_TRUE(MasterGachaRepository::FindById(4)->IsPaidGemOnly());
    EXPECT_FALSE(MasterGachaRepository::FindById(9)->IsPaidGemOnly());
    EXPECT_EQ(
        MasterGachaRepository::FindById(9)->GetGachaDetailUrl(),
        std::string(AppConfig::WebsiteUrl) + "/news/" + Vornex::Encrypt::MD5ToString("gacha-9"));
    EXPECT_FALSE(MasterGachaRepository::FindById(9)->LoadBannerSprite());
}

TEST_F(MasterTablesII, ShopLimitsCountPurchasesOnTheWholeOfferId) {
    Fill<MasterItemShopRepository>(R"([{"id":1,"purchaseQuantityLimitCount":0},
        {"id":2,"purchaseQuantityLimitCount":3},{"id":4294967296,"purchaseQuantityLimitCount":1}])");
    auto purchases = [](const char* json) {
        UserItemShopRepository::Insert(engine::Json::Parse(json).AsList());
    };
    auto offer = [](std::int64_t id) { return MasterItemShopRepository::FindById(id); };
    EXPECT_FALSE(offer(1)->IsLimitReached());
    EXPECT_EQ(offer(1)->RemainingLimit(), 0);

    purchases(
        R"([{"id":1,"itemShopId":2,"purchaseQuantity":1},{"id":2,"itemShopId":2,"purchaseQuantity":1},
                  {"id":3,"itemShopId":1,"purchaseQuantity":2},{"id":4,"itemShopId":0,"purchaseQuantity":5}])");
    EXPECT_FALSE(offer(2)->IsLimitReached());
    EXPECT_EQ(offer(2)->RemainingLimit(), 1);
    EXPECT_FALSE(offer(1)->IsLimitReached());
    EXPECT_EQ(offer(1)->RemainingLimit(), -2);
    // An offer id past 32 bits does not count the purchases of offer 0.
    EXPECT_FALSE(offer(4294967296)->IsLimitReached());
    EXPECT_EQ(offer(4294967296)->RemainingLimit(), 1);

    UserItemShopRepository::Insert(
        *engine::Json::Parse(R"({"id":5,"itemShopId":2,"purchaseQuantity":1})").AsDict());
    EXPECT_TRUE(offer(2)->IsLimitReached());
    EXPECT_EQ(offer(2)->RemainingLimit(), 0);
}

TEST_F(MasterTablesII, RankShopListsAndTheOffersARankUpAdds) {
    Fill<MasterItemShopRepository>(R"([
        {"id":1,"categoryId":3,"requiredUserRank":5,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":2,"categoryId":3,"requiredUserRank":6,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":3,"categoryId":1,"requiredUserRank":1},
        {"id":4,"categoryId":3,"requiredUserRank":7,"startDate":"2027/01/01 00:00:00","endDate":"2027/02/01 00:00:00"},
        {"id":5,"categoryId":3,"requiredUserRank":8},
        {"id":6,"categoryId":2,"requiredUserRank":6}])");
    SetServerNow(2026, 12, 27, 10);
    using R = MasterItemShopRepository;
    EXPECT_FALSE(R::FindAllByRank());  // no account row
    UserBasicInfoRepository::Insert(*engine::Json::Parse(R"({"id":1,"rank":7})").AsDict());
    EXPECT_EQ(Ids<R>(R::FindAllByRank()), (std::vector<std::int64_t>{1, 2, 4}));

    LocalUserRepository::SaveLastRank(5);
    EXPECT_EQ(Ids<R>(R::FindAddedRankupItem(7)), (std::vector<std::int64_t>{2}));
    LocalUserRepository::SaveLastRank(6);
    auto offSale = R::FindAddedRankupItem(7);  // only offer 4, not on sale yet
    ASSERT_TRUE(offSale);
    EXPECT_TRUE(offSale->empty());
    LocalUserRepository::SaveLastRank(8);
    EXPECT_FALSE(R::FindAddedRankupItem(8));
}

TEST_F(MasterTablesII, GemPacksTheirNamesAndTheCurrentList) {
    Fill<MasterGemShopRepository>(R"([
        {"id":1,"name":"幻金石{0}個+{1}個","paidGemQuantity":100,"freeGemQuantity":0,
         "startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":2,"name":"幻金石{0}個","paidGemQuantity":50,"freeGemQuantity":5,
         "startDate":"2027/01/01 00:00:00","endDate":"2027/02/01 00:00:00"},
        {"id":3,"name":"{0 broken","paidGemQuantity":1},
        {"id":4}])");
    auto pack = [](std::int64_t id) { return MasterGemShopRepository::FindById(id); };
    EXPECT_EQ(pack(1)->ProductName(), "幻金石100個+0個");
    EXPECT_EQ(pack(2)->ProductName(), "幻金石50個");
    EXPECT_EQ(pack(3)->ProductName(), "{0 broken");
    EXPECT_EQ(pack(4)->ProductName(), "");
    SetServerNow(2026, 12, 27, 10);
    EXPECT_EQ(Ids<MasterGemShopRepository>(MasterGemShopRepository::CurrentGemShopList()),
              (std::vector<std::int64_t>{1}));
    SetServerNow(2028, 1, 1, 0);
    EXPECT_FALSE(MasterGemShopRepository::CurrentGemShopList());
    EXPECT_FALSE(MasterShopRepository::FindByName(std::nullopt));
}

TEST_F(MasterTablesII, ItemsByTypeAndCafeShortening) {
    Fill<MasterItemRepository>(R"([{"id":90102,"name":"有償幻金石"},{"id":30104},{"id":30101}])");
    EXPECT_EQ(MasterItemRepository::FindByItemType(ItemType::PaidGem)->Id(), 90102);
    EXPECT_EQ(MasterItemRepository::FindById(30104)->CafeSalesShorteningType(),
              ShorteningSalesType::Three);
    EXPECT_EQ(static_cast<int>(MasterItemRepository::FindById(30101)->CafeSalesShorteningType()),
              0);
    EXPECT_EQ(MasterItemRepository::FindById(90102)->IconAssetName(), "co_icon_item_90102");
    EXPECT_FALSE(
        MasterItemRepository::FindById(90102)->LoadIconSprite(AssetBundleCategoryType::Mission));
}

TEST_F(MasterTablesII, BannersHigherPriorityFirstThenSmallerIdAndTipsOpen) {
    Fill<MasterHomeBannerRepository>(R"([
        {"id":12,"priority":5,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":3,"priority":5,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":20,"priority":9,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":21,"priority":99,"startDate":"2027/01/01 00:00:00","endDate":"2027/02/01 00:00:00"}])");
    Fill<MasterTipsRepository>(R"([
        {"id":1,"startDate":"2026/12/27 10:00:00","endDate":"2026/12/28 00:00:00"},
        {"id":2,"startDate":"2026/12/28 00:00:00","endDate":"2026/12/29 00:00:00"}])");
    SetServerNow(2026, 12, 27, 10);
    EXPECT_EQ(Ids<MasterHomeBannerRepository>(MasterHomeBannerRepository::CurrentBannerList()),
              (std::vector<std::int64_t>{20, 3, 12}));
    EXPECT_EQ(Ids<MasterTipsRepository>(MasterTipsRepository::FindAllOpenTips()),
              (std::vector<std::int64_t>{1}));
    SetServerNow(2030, 1, 1, 0);
    EXPECT_FALSE(MasterHomeBannerRepository::CurrentBannerList());
    EXPECT_FALSE(MasterTipsRepository::FindAllOpenTips());
    EXPECT_FALSE(MasterGameExplanationRepository::FindAllByCategory(GameExplanationType::QuestTop));
}

TEST_F(MasterTablesII, ConstantsReadTheirValueAsANumber) {
    Fill<MasterGameConstantRepository>(R"([{"id":1,"key":"MaximumStorageCapacity","value":"300"},
        {"id":2,"key":"MaximumExLevel","value":"12abc"},{"id":3,"key":"MaximumRareLevel"}])");
    EXPECT_EQ(MasterGameConstantRepository::MaximumStorageCapacity(), 300);
    EXPECT_EQ(MasterGameConstantRepository::MaximumExLevel(), 0);
    EXPECT_EQ(MasterGameConstantRepository::MaximumRareLevel(), 0);
    // An absent constant reads as 0, as an absent value does, and raises nothing.
    EXPECT_EQ(MasterGameConstantRepository::MaximumUltraRareLevel(), 0);
    EXPECT_EQ(MasterGameConstantRepository::IntValue("NoSuchConstant"), 0);
    EXPECT_EQ(MasterGameConstantRepository::FindByKey("MaximumExLevel")->Id(), 2);
}

TEST_F(MasterTablesII, MissionTargetsPerType) {
    struct Case {
        int type;
        int target;
    };
    // Option 1 is 3 and option 2 is 10: the types that count a named thing take option 2.
    const std::vector<Case> cases{{0, 0},  {1, 3},  {2, 3},  {3, 3},   {4, 10},  {5, 10},  {6, 3},
                                  {7, 3},  {8, 3},  {9, 3},  {10, 10}, {11, 10}, {12, 10}, {13, 3},
                                  {14, 3}, {15, 3}, {16, 3}, {17, 10}, {18, 0}};
    for (auto& c : cases) {
        MasterMissionRepository::DeleteAll();
        Fill<MasterMissionRepository>("[{\"id\":1,\"achievementTypeId\":" + std::to_string(c.type) +
                                      ",\"option1\":3,\"option2\":10}]");
        EXPECT_EQ(MasterMissionRepository::FindById(1)->RequiredMissionClearCount(), c.target)
            << "type " << c.type;
    }
}

TEST_F(MasterTablesII, ReceivableMissionsAndTheBadge) {
    using R = MasterMissionRepository;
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
    UserBasicInfoRepository::Insert(*engine::Json::Parse(R"({"id":1,"rank":7})").AsDict());
    UserMissionRepository::Insert(engine::Json::Parse(R"([
        {"id":10,"missionId":1,"isClear":true,"isReceived":true},
        {"id":11,"missionId":3,"isClear":true},
        {"id":12,"missionId":6,"isClear":true},
        {"id":13,"missionId":99,"isClear":true}])")
                                      .AsList());
    UserStageRepository::Insert(
        *engine::Json::Parse(R"({"id":1,"stageId":77,"isCleared":false})").AsDict());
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
    EXPECT_EQ(zero.GetMissionProgressToString(), "0 / 0");
    EXPECT_EQ(zero.GetMissionFillAmount(), 1.0f);
    EXPECT_TRUE(zero.IsReceivable());

    MissionListCellData over(R::FindById(7));
    EXPECT_EQ(over.GetMissionProgressToString(), "1 / 1");
    EXPECT_EQ(over.GetMissionFillAmount(), 7.0f);
    UserBasicInfoRepository::DeleteAll();
    EXPECT_EQ(over.GetMissionFillAmount(), 7.0f);  // kept from the first reading

    EXPECT_TRUE(
        MissionCellLists::GetMissionListByMissionCategoryType(static_cast<MissionCategoryType>(6))
            ->empty());
    EXPECT_FALSE(
        MissionCellLists::GetMissionListByMissionCategoryType(MissionCategoryType::Monthly));
    // Normal cells come from the player's rows: mission 1 only (99 has no master row).
    EXPECT_EQ(MissionCellLists::FindAllNormalMissionToCellInfo()->size(), 1u);
}

TEST_F(MasterTablesII, MissionAndLoginBonusRewardTexts) {
    Fill<MasterScenarioRepository>(R"([{"id":3,"name":"序章"}])");
    Fill<MasterItemRepository>(R"([{"id":30101,"name":"団子"}])");
    Fill<MasterMissionRepository>(
        R"([{"id":1,"relationTypeId":3,"relationMasterId":3,"rewardQuantity":2},
                                      {"id":2,"relationTypeId":2,"relationMasterId":30101,"rewardQuantity":5}])");
    EXPECT_EQ(MasterMissionRepository::FindById(1)->RewardToString(), "序章 × 2");
    EXPECT_EQ(MasterMissionRepository::FindById(2)->RewardToString(), "団子 × 5");
    EXPECT_FALSE(MasterMissionRepository::FindById(1)->LoadMissionIcon());
    // The read marks and their scenarios, both ways.
    auto mark = UserScenarioRepository::Insert(
        *engine::Json::Parse(R"({"id":1,"scenarioId":3,"isRead":true})").AsDict());
    auto lost =
        UserScenarioRepository::Insert(*engine::Json::Parse(R"({"id":2,"scenarioId":4})").AsDict());
    EXPECT_EQ(MasterScenarioRepository::FindById(3)->UserScenario(), mark);
    EXPECT_EQ(mark->MasterScenario(), MasterScenarioRepository::FindById(3));
    EXPECT_FALSE(lost->MasterScenario());
    Fill<MasterScenarioRepository>(R"([{"id":5}])");
    EXPECT_FALSE(MasterScenarioRepository::FindById(5)->UserScenario());

    Fill<MasterLoginBonusRewardRepository>(R"([
        {"id":1,"loginBonusId":2,"loginBonusNumber":20},{"id":2,"loginBonusId":2,"loginBonusNumber":5},
        {"id":3,"loginBonusId":2,"loginBonusNumber":10},{"id":4,"loginBonusId":1,"loginBonusNumber":8},
        {"id":5,"loginBonusId":2,"loginBonusNumber":7,"relationId":3,"relationMasterId":3,"rewardQuantity":5},
        {"id":6,"loginBonusId":2,"loginBonusNumber":3,"relationId":2,"relationMasterId":30101}])");
    auto day = [](std::int64_t id) { return MasterLoginBonusRewardRepository::FindById(id); };
    EXPECT_EQ(day(5)->NextTotalLoginBonus(), "次の通算ログインボーナスは10日目です");
    EXPECT_EQ(day(6)->NextTotalLoginBonus(), "次の通算ログインボーナスは5日目です");
    EXPECT_EQ(day(1)->NextTotalLoginBonus(), "");
    EXPECT_EQ(day(5)->RewardQuantityToString(), "×5");
    EXPECT_EQ(day(5)->GetRewardName(), "");
    EXPECT_FALSE(day(5)->LoadLoginBonusIcon(AssetBundleCategoryType::LoginBonus));
    EXPECT_EQ(day(6)->GetRewardName(), "団子");
}

TEST_F(MasterTablesII, CafePlacesAndRewardLists) {
    Fill<MasterCafeStaffSalesPlaceRepository>(R"([{"id":1,"typeId":1},
        {"id":2,"typeId":1,"requiredStageId":40},{"id":3,"typeId":2,"requiredStageId":41},
        {"id":4,"typeId":3,"requiredStageId":42}])");
    UserStageRepository::Insert(engine::Json::Parse(R"([{"id":1,"stageId":40,"isCleared":false},
                                                        {"id":2,"stageId":42,"isCleared":true}])")
                                    .AsList());
    using P = MasterCafeStaffSalesPlaceRepository;
    EXPECT_EQ(Ids<P>(P::GetReleacedPlace(CafeStaffSalesType::HandshakeSession)),
              (std::vector<std::int64_t>{1}));
    auto none = P::GetReleacedPlace(CafeStaffSalesType::Gravure);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(P::FindById(4)->IsRelease());
    P::DeleteById(3);
    EXPECT_FALSE(P::GetReleacedPlace(CafeStaffSalesType::Gravure));
    EXPECT_EQ(P::FindById(4)->IdleWorkingSkeletonDataPath(),
              "data/50_SkeletonTexture/Cafe/work_03/work_03_SkeletonData");

    Fill<MasterItemRepository>(R"([{"id":30101,"name":"団子"},{"id":30102,"name":"札"}])");
    Fill<MasterCafeStaffSalesRewardRepository>(R"([{"id":7,"itemId":30101,"quantity":2},
        {"id":12,"itemId":30102,"quantity":1},{"id":0,"itemId":30102,"quantity":9},
        {"id":13,"itemId":555,"quantity":1}])");
    struct Case {
        const char* text;
        std::vector<std::string> titles;
    };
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

TEST_F(MasterTablesII, BeaconMessage) {
    EXPECT_EQ(MasterBeaconRewardRepository::RewardMessageByBeaconId(1),
              "存在しないビーコン情報です");
    Fill<MasterBeaconRepository>(
        R"([{"id":1,"name":"A","unitId":7},{"id":2,"name":"B","unitId":1}])");
    Fill<MasterItemRepository>(R"([{"id":30101,"name":"団子"}])");
    Fill<MasterBeaconRewardRepository>(
        R"([{"id":1,"beaconId":1,"relationId":2,"relationMasterId":30101,"quantity":3}])");
    EXPECT_EQ(MasterBeaconRewardRepository::RewardMessageByBeaconId(1),
              "ビーコンを感知しました\n報酬を受け取ることができます\n\nA : 7\n団子 : 3\n");
    EXPECT_EQ(MasterBeaconRewardRepository::RewardMessageByBeaconId(2),
              "ビーコンを感知しました\n報酬を受け取ることができます\n\nB : 1\n");
    EXPECT_EQ(MasterAssetVersionRepository::MajorVersion(), 0);
}

}  // namespace
