/*
 * Connects the shop feature to the rest of the game through one registration block. It supplies
 * the entrances other features use to open the gem purchase and stamina recovery, then lists the
 * shop's screens, cell components and API clients with the registry. Screens are keyed by
 * LevelState, and PurchaseManager opens its two pop-ups through the same keys.
 */
#include "game/bridges/LocalPushManager.h"
#include "game/data/user/StaminaManager.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/GemPurchaseEntrance.h"
#include "game/shell/ui/presenter/StaminaRecoverEntrance.h"
#include "game/shop/BuyGemHttpClient.h"
#include "game/shop/BuyItemHttpClient.h"
#include "game/shop/BuyPremiumHttpClient.h"
#include "game/shop/CheckAvailableGemShopHttpClient.h"
#include "game/shop/CommonAgeGroupPopupPresenter.h"
#include "game/shop/CommonGemPresenter.h"
#include "game/shop/CommonStaminaRecoverPresenter.h"
#include "game/shop/DeveloperPayloadHttpClient.h"
#include "game/shop/GemProductCellView.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/RecoverArenaPointHttpClient.h"
#include "game/shop/RecoverStaminaHttpClient.h"
#include "game/shop/ShopIdolController.h"
#include "game/shop/ShopItemCellPresenter.h"
#include "game/shop/ShopItemDetailPresenter.h"
#include "game/shop/ShopItemListPresenter.h"
#include "game/shop/ShopPresenter.h"
#include "game/shop/ShopScreenSamples.h"

TARVIK_REGISTER_FEATURE(shop) {
    registry.OnApply([] {
        // Callers go through GemPurchaseEntrance, so they reach the full entry with its age,
        // connection and pending-purchase steps without depending on PurchaseManager.
        GemPurchaseEntrance::Provide([] { PurchaseManager::Initialize(true); });
        // StaminaManager receives the reminder update as a function and needs no knowledge of
        // local push.
        StaminaManager::SetReminderRefresh(&LocalPushManager::UpdateLocalPush);
    });
    registry.OnApply([] { StaminaRecoverEntrance::Provide(&CommonStaminaRecoverPresenter::Push); });
    registry.Screen<ShopPresenter>(LevelState::Shop).Main();
    // PurchaseManager pushes this state after the store start, and GemPurchase compares against it
    // before closing the shop, so all three must use the same LevelState.
    registry.Screen<CommonGemPresenter>(LevelState::CommonGem)
        .Popup(LevelState::Shop)
        .Sample(&ShopScreenSamples::StartStore);
    registry.Screen<CommonAgeGroupPopupPresenter>(LevelState::CommonAgeGroupPopup)
        .Popup(LevelState::Shop);
    // This pop-up is tied to Home, unlike the other pop-ups here, which name Shop.
    registry.Screen<CommonStaminaRecoverPresenter>(LevelState::CommonStaminaPop)
        .Popup(LevelState::Home);
    registry.Screen<ShopItemDetailPresenter>(LevelState::ShopItemDetailPopup)
        .Popup(LevelState::Shop)
        .Sample(&ShopScreenSamples::ShowFirstOffer);

    // Views placed on nodes are registered by type alone, with no LevelState.
    registry.Component<GemProductCellView>();
    registry.Component<ShopIdolController>();
    registry.Component<ShopItemCellPresenter>();
    registry.Component<ShopItemListPresenter>();

    registry.ApiClient<BuyGemHttpClient>();
    registry.ApiClient<BuyItemHttpClient>();
    registry.ApiClient<BuyPremiumHttpClient>();
    registry.ApiClient<CheckAvailableGemShopHttpClient>();
    registry.ApiClient<DeveloperPayloadHttpClient>();
    registry.ApiClient<RecoverArenaPointHttpClient>();
    registry.ApiClient<RecoverStaminaHttpClient>();
}
