#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/GemPurchaseEntrance.h"
#include "game/shell/presenter/StaminaRecoverEntrance.h"
#include "game/shop/BuyGemHttpClient.h"
#include "game/shop/BuyItemHttpClient.h"
#include "game/shop/BuyPremiumHttpClient.h"
#include "game/shop/CheckAvailableGemShopHttpClient.h"
#include "game/shop/DeveloperPayloadHttpClient.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/RecoverArenaPointHttpClient.h"
#include "game/shop/RecoverStaminaHttpClient.h"
#include "game/shop/ShopPopups.h"
#include "game/shop/ShopPresenter.h"

TARVIK_REGISTER_FEATURE(shop) {
    registry.OnApply(
        [] { GemPurchaseEntrance::Provide([] { PurchaseManager::Initialize(true); }); });
    registry.OnApply([] { StaminaRecoverEntrance::Provide(&CommonStaminaRecoverPresenter::Push); });
    registry.Screen<ShopPresenter>(LevelState::Shop, "ショップ");
    registry.Screen<CommonGemPresenter>(LevelState::CommonGem, "");
    registry.Screen<CommonAgeGroupPopupPresenter>(LevelState::CommonAgeGroupPopup, "");
    registry.Screen<CommonStaminaRecoverPresenter>(LevelState::CommonStaminaPop, "");

    registry.ApiClient<BuyGemHttpClient>();
    registry.ApiClient<BuyItemHttpClient>();
    registry.ApiClient<BuyPremiumHttpClient>();
    registry.ApiClient<CheckAvailableGemShopHttpClient>();
    registry.ApiClient<DeveloperPayloadHttpClient>();
    registry.ApiClient<RecoverArenaPointHttpClient>();
    registry.ApiClient<RecoverStaminaHttpClient>();
}
