/*
 * Checks purchase limits, gem kinds, sale lists and display names of the gacha and shop tables
 * against small hand-made rows. Each test fills a master table from JSON, and where the answer
 * depends on the player it inserts user rows too, then asks the repository or a row found by id.
 * Player rows go in between the expectations, so the same master row is seen before and after it
 * changes state; the order of the statements is part of the test. Where sale dates matter, the
 * server clock is set before the question is asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/crypto/Encrypt.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/master/MasterShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/constants/AppConfig.h"
#include "tests/game/data/master/MasterTablesIIFixture.h"

using namespace Tarvik;
using namespace master_test;
using namespace master_tables_ii;

namespace {

TEST_F(MasterTablesII, GachaLimitPaidGemsAndDetailPage) {
    Fill<MasterGachaRepository>(R"([{"id":3,"type":1,"isOnce":true,"isFreeGem":false},
                                    {"id":4,"type":2,"isOnce":false,"isFreeGem":false},
                                    {"id":9,"type":2,"isFreeGem":true}])");
    // This draw is of gacha 4, which is not once-only, so neither limit is reached: gacha 3 has
    // the flag but no draw, gacha 4 has a draw but no flag.
    UserGachaRepository::Insert(*engine::Json::Parse(R"({"id":1,"gachaId":4})").AsDict());
    EXPECT_FALSE(MasterGachaRepository::FindById(3)->IsLimitReached());
    EXPECT_FALSE(MasterGachaRepository::FindById(4)->IsLimitReached());
    UserGachaRepository::Insert(*engine::Json::Parse(R"({"id":2,"gachaId":3})").AsDict());
    EXPECT_TRUE(MasterGachaRepository::FindById(3)->IsLimitReached());

    EXPECT_FALSE(MasterGachaRepository::FindById(3)->IsPaidGemOnly());  // Extra: tickets
    // Gachas 4 and 9 share type 2 and differ only in isFreeGem, so that flag decides the answer
    // here.
    EXPECT_TRUE(MasterGachaRepository::FindById(4)->IsPaidGemOnly());
    EXPECT_FALSE(MasterGachaRepository::FindById(9)->IsPaidGemOnly());
    // The last part of the address is the MD5 of "gacha-" and the id, so a change to either the
    // prefix or the way the id is printed moves the page.
    EXPECT_EQ(
        MasterGachaRepository::FindById(9)->GetGachaDetailUrl(),
        std::string(AppConfig::WebsiteUrl) + "/news/" + Vornex::Encrypt::MD5ToString("gacha-9"));
    EXPECT_FALSE(MasterGachaRepository::FindById(9)->LoadBannerSprite());
}

TEST_F(MasterTablesII, ShopLimitsCountPurchasesOnTheWholeOfferId) {
    // The id 4294967296 is 2 to the 32nd, whose low 32 bits are 0; cut to 32 bits it would match
    // the purchases of offer 0.
    Fill<MasterItemShopRepository>(R"([{"id":1,"purchaseQuantityLimitCount":0},
        {"id":2,"purchaseQuantityLimitCount":3},{"id":4294967296,"purchaseQuantityLimitCount":1}])");
    auto purchases = [](const char* json) {
        UserItemShopRepository::Insert(engine::Json::Parse(json).AsList());
    };
    auto offer = [](std::int64_t id) { return MasterItemShopRepository::FindById(id); };
    // A limit of 0 means no limit, so it is not reached even with 0 of 0 bought.
    EXPECT_FALSE(offer(1)->IsLimitReached());
    EXPECT_EQ(offer(1)->RemainingLimit(), 0);

    // Quantities are summed over an offer's rows. Offer 2 has 1 + 1 bought, leaving 3 - 2 = 1.
    // Offer 1 has a single row of 2, leaving 0 - 2 = -2: the remainder is not held at 0, so for an
    // unlimited offer it says nothing about being sold out.
    purchases(
        R"([{"id":1,"itemShopId":2,"purchaseQuantity":1},{"id":2,"itemShopId":2,"purchaseQuantity":1},
                  {"id":3,"itemShopId":1,"purchaseQuantity":2},{"id":4,"itemShopId":0,"purchaseQuantity":5}])");
    EXPECT_FALSE(offer(2)->IsLimitReached());
    EXPECT_EQ(offer(2)->RemainingLimit(), 1);
    EXPECT_FALSE(offer(1)->IsLimitReached());
    EXPECT_EQ(offer(1)->RemainingLimit(), -2);
    // An offer id past 32 bits does not count the purchases of offer 0.
    EXPECT_FALSE(offer(4294967296)->IsLimitReached());
    // Counting the 5 bought of offer 0 would give 1 - 5 = -4 here.
    EXPECT_EQ(offer(4294967296)->RemainingLimit(), 1);

    // The third unit brings offer 2 to exactly its limit of 3, which already counts as reached.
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
    // The list takes category 3 with a required rank up to the player's 7 and ignores the dates,
    // so offer 4 is in it before its sale begins. Offer 5 needs rank 8, and offers 3 and 6 are of
    // other categories.
    EXPECT_EQ(Ids<R>(R::FindAllByRank()), (std::vector<std::int64_t>{1, 2, 4}));

    // The added offers are those above the saved rank and up to the new one. From 5 to 7 that is
    // offers 2 and 4, and here the sale dates do count, which drops offer 4.
    LocalUserRepository::SaveLastRank(5);
    EXPECT_EQ(Ids<R>(R::FindAddedRankupItem(7)), (std::vector<std::int64_t>{2}));
    LocalUserRepository::SaveLastRank(6);
    auto offSale = R::FindAddedRankupItem(7);  // only offer 4, not on sale yet
    ASSERT_TRUE(offSale);
    EXPECT_TRUE(offSale->empty());
    // No offer lies above 8 and up to 8, so the result is null, unlike the empty list above, where
    // an offer matched by rank but was not on sale.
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
    // {0} takes the paid quantity and {1} the free one. Pack 2 has no {1}, so its 5 free gems are
    // not shown; a broken pattern comes back as written and a missing name as empty text.
    EXPECT_EQ(pack(1)->ProductName(), "幻金石100個+0個");
    EXPECT_EQ(pack(2)->ProductName(), "幻金石50個");
    EXPECT_EQ(pack(3)->ProductName(), "{0 broken");
    EXPECT_EQ(pack(4)->ProductName(), "");
    // Pack 2 is not on sale yet, and packs 3 and 4 have no dates, which keeps them out.
    SetServerNow(2026, 12, 27, 10);
    EXPECT_EQ(Ids<MasterGemShopRepository>(MasterGemShopRepository::CurrentGemShopList()),
              (std::vector<std::int64_t>{1}));
    // By now both dated packs have ended, and the list is null and not merely empty.
    SetServerNow(2028, 1, 1, 0);
    EXPECT_FALSE(MasterGemShopRepository::CurrentGemShopList());
    EXPECT_FALSE(MasterShopRepository::FindByName(std::nullopt));
}

}  // namespace
