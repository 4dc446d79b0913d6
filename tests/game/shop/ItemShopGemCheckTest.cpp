/*
 * Checks the gem test made before a shop purchase: whether the held gems cover an offer's price,
 * and which dialog comes up when they do not. The fixture clears the cache and fills the static
 * repositories with offers and two gem rows, so a test starts from known holdings. A test calls
 * the check, steps the runtime before it counts dialogs, then reads the newest alert and taps a
 * button by its index.
 */
#include <gtest/gtest.h>

#include "framework/data/CacheManager.h"
#include "framework/screens/AlertDialogManager.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shop/ItemShopGemCheck.h"
#include "game/shop/PurchaseManager.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/game/sound/SoundTestRows.h"

using namespace Tarvik;
using master_test::Fill;

namespace {

class EnoughGemsDialog : public ::testing::Test, public tarvik_test::DialogFixture {
protected:
    EnoughGemsDialog() {
        Vornex::CacheManager::ClearCache();
        tarvik_test::UseSoundRows({"se_open_001", "se_ok_001", "se_close_001"}, 0.5f);
        Fill<MasterItemShopRepository>(R"([{"id":1,"price":150,"isPaid":true},
                                           {"id":2,"price":150,"isPaid":false},
                                           {"id":3,"price":600,"isPaid":false}])");
        // 100 paid and 500 free gems, 600 together: offer 3 at 600 is just covered by the sum,
        // while offer 1 takes paid gems only and is 50 short of its 150.
        UserItemRepository::Insert(engine::Json::Parse(R"([{"id":1,"itemId":90102,"quantity":100},
                                                        {"id":2,"itemId":90101,"quantity":500}])")
                                       .AsList());
    }
    ~EnoughGemsDialog() override { Vornex::CacheManager::ClearCache(); }

    static std::size_t DialogCount() {
        return Vornex::AlertDialogManager::Instance()->Alerts().size();
    }
    // Needs an open alert, since back() on an empty list is undefined.
    static Vornex::AlertDialog* Newest() {
        return Vornex::AlertDialogManager::Instance()->Alerts().back();
    }
};

TEST_F(EnoughGemsDialog, GemsThatCoverThePriceShowNothing) {
    EXPECT_TRUE(ItemShopGemCheck::EnoughGems(*MasterItemShopRepository::FindById(2)));
    EXPECT_TRUE(ItemShopGemCheck::EnoughGems(
        *MasterItemShopRepository::FindById(3)));  // exactly the gems held
    rt.Step();
    EXPECT_EQ(DialogCount(), 0u);
}

TEST_F(EnoughGemsDialog, ShortPaidGemsOfferTheGemShopAndYesOpensThePurchaseFlow) {
    UserBasicInfoRepository::Insert(*engine::Json::Parse(R"({"id":1,"ageGroup":2})").AsDict());
    int setUps = 0;
    // Counts the store set-ups, so a count of one shows that Yes entered the purchase flow.
    PurchaseManager::SetStoreSetUp([&setUps] { ++setUps; });

    EXPECT_FALSE(ItemShopGemCheck::EnoughGems(*MasterItemShopRepository::FindById(1)));
    rt.Step();
    ASSERT_EQ(DialogCount(), 1u);
    auto* alert = Newest();
    EXPECT_EQ(alert->titleText->GetText(), "有償幻金石不足");
    EXPECT_EQ(alert->messageText->GetText(), "有償幻金石が不足しています\n幻金石を購入しますか？");
    ASSERT_EQ(alert->ButtonInfoList().size(), 2u);
    EXPECT_EQ(alert->ButtonInfoList()[0].Button->labelText->GetText(), "いいえ");
    EXPECT_EQ(alert->ButtonInfoList()[1].Button->labelText->GetText(), "は　い");

    Tap(alert, 1);
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_EQ(setUps, 1);
    EXPECT_TRUE(PurchaseManager::Current().IsShowGemView());
}

TEST_F(EnoughGemsDialog, NoClosesTheDialogWithoutAPurchase) {
    int setUps = 0;
    PurchaseManager::SetStoreSetUp([&setUps] { ++setUps; });
    // One gem above the 600 held. The offer takes both kinds, so the title speaks of gems in
    // general and not of paid ones.
    Fill<MasterItemShopRepository>(R"([{"id":4,"price":601,"isPaid":false}])");
    EXPECT_FALSE(ItemShopGemCheck::EnoughGems(*MasterItemShopRepository::FindById(4)));
    rt.Step();
    auto* alert = Newest();
    EXPECT_EQ(alert->titleText->GetText(), "幻金石不足");
    Tap(alert, 0);
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_EQ(setUps, 0);
    EXPECT_EQ(DialogCount(), 0u);
}

}  // namespace
