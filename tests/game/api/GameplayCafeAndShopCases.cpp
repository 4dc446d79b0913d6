// The café, player ability and shop client cases.
#include "tests/game/api/GameplayCaseParts.h"

#include <string>

#include "game/cafe/api/GetSalesResultHttpClient.h"
#include "game/cafe/api/ReleasePlayerAbilityHttpClient.h"
#include "game/cafe/api/ShorteningSalesTimeHttpClient.h"
#include "game/cafe/api/StartSalesHttpClient.h"
#include "game/cafe/api/StopSalesHttpClient.h"
#include "game/cafe/api/StrengthenPlayerAbilityHttpClient.h"
#include "game/shop/BuyGemHttpClient.h"
#include "game/shop/BuyItemHttpClient.h"
#include "game/shop/BuyPremiumHttpClient.h"
#include "game/shop/CheckAvailableGemShopHttpClient.h"
#include "game/shop/DeveloperPayloadHttpClient.h"
#include "game/shop/RecoverArenaPointHttpClient.h"
#include "game/shop/RecoverStaminaHttpClient.h"

namespace api_test::gameplay_cases {

using namespace Tarvik;

// Entries follow the same positional layout as the battle cases. The ids decide the event counts:
// StartSales uses sales place 2, StrengthenPlayerAbility ability 5 and BuyItem offer 101, which
// InsertGameplayEventRows() inserts, and each expects one event. ReleasePlayerAbility uses ability
// 6, which has no such row, and expects none. GetSalesResult and BuyGem end with true, so they
// must still be posted after the day has changed, while the others must be stopped by the dialog.
std::vector<ClientCase> CafeAndShopCases() {
    // BuyGem's purchase info is itself JSON, but it is posted as a string, so its quotes appear
    // escaped inside the expected Data: {"orderId":"GPA.1",...} becomes
    // "{\"orderId\":\"GPA.1\",...}". Key spellings are compared exactly as written here.
    // CheckAvailableGemShop and DeveloperPayload list no tables, which is a check in itself: the
    // reply carries a row for every key, and none of them may be stored. Text arguments are
    // wrapped in std::string so that Made's closure keeps its own copies.
    return {
        // Café and player abilities
        {"StartSales",
         Made<StartSalesHttpClient>(std::int64_t{2}),
         R"({"SalesPlaceId":2})",
         {"userBasicInfo"},
         {},
         SL,
         1},
        {"StopSales", Made<StopSalesHttpClient>(), "{}", {"userBasicInfo"}, {}, SL, 0},
        {"ShorteningSalesTime",
         Made<ShorteningSalesTimeHttpClient>(2),
         R"({"ShorteningSalesType":2})",
         {"userBasicInfo", "userItem"},
         {},
         SL,
         1},
        {"GetSalesResult",
         Made<GetSalesResultHttpClient>(std::int64_t{1}),  // the fixture's ended outing
         R"({"SalesPlaceId":1})",
         {"userBasicInfo", "userItem", "userPresentBox"},
         {},
         SL,
         0,
         true},
        {"StrengthenPlayerAbility",
         Made<StrengthenPlayerAbilityHttpClient>(5),
         R"({"PlayerAbilityId":5})",
         {"userPlayerAbility", "userBasicInfo", "userItem"},
         {},
         SL,
         1},
        {"ReleasePlayerAbility",
         Made<ReleasePlayerAbilityHttpClient>(6),
         R"({"PlayerAbilityId":6})",
         {"userPlayerAbility", "userItem"},
         {},
         Hooks::None,
         0},
        // Shop
        {"BuyGem",
         Made<BuyGemHttpClient>(
             std::string("example.tarvik.client.gem.pack.1"), std::string("receipt"),
             std::string(R"({"orderId":"GPA.1","productId":"example.tarvik.client.gem.pack.1"})"),
             std::string("sig"), std::int64_t{1}),
         R"({"ProductId":"example.tarvik.client.gem.pack.1","Reciept":"receipt",)"
         R"("PurchaceInfo":"{\"orderId\":\"GPA.1\",\"productId\":)"
         R"(\"example.tarvik.client.gem.pack.1\"}","Signature":"sig","GemShopId":1})",
         {"userBasicInfo", "userGemShop", "userItem", "userPresentBox"},
         {},
         SL,
         0,
         true},
        {"BuyItem",
         Made<BuyItemHttpClient>(std::int64_t{101}),
         R"({"ItemShopId":101})",
         {"userItem", "userBasicInfo", "userItemShop", "userPresentBox"},
         {},
         SL,
         1},
        {"BuyPremium",
         Made<BuyPremiumHttpClient>(std::int64_t{4}),
         R"({"ArenaShopId":4})",
         {"userItem", "userPresentBox"},
         {},
         Hooks::None,
         0},
        {"CheckAvailableGemShop",
         Made<CheckAvailableGemShopHttpClient>(std::int64_t{1}),
         R"({"GemShopId":1})",
         {},
         {},
         Hooks::None,
         0},
        {"DeveloperPayload",
         Made<DeveloperPayloadHttpClient>(std::string("gem.pack.1")),
         R"({"ProductId":"gem.pack.1"})",
         {},
         {},
         Hooks::None,
         0},
        {"RecoverArenaPoint",
         Made<RecoverArenaPointHttpClient>(2),
         R"({"RecoverType":2})",
         {"userBasicInfo", "userItem"},
         {},
         SL,
         0},
        {"RecoverStamina",
         Made<RecoverStaminaHttpClient>(1),
         R"({"RecoverType":1})",
         {"userBasicInfo", "userItem"},
         {},
         SL,
         0},
    };
}

}  // namespace api_test::gameplay_cases
