#include "game/bridges/LocalPushManager.h"
#include "game/data/user/StaminaManager.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/FeatureServices.h"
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
#include "game/shop/api/SendAgeTypeHttpClient.h"

namespace {
// The gem purchase and the stamina pop-up the validations below the features open.
class ShopGemPurchase final : public Tarvik::GemPurchaseEntrance {
public:
    void Open() override { Tarvik::PurchaseManager::Initialize(true); }
};
class ShopStaminaRecover final : public Tarvik::StaminaRecoverEntrance {
public:
    void Open(bool fromStaminaButton) override {
        Tarvik::CommonStaminaRecoverPresenter::Push(fromStaminaButton);
    }
};
}  // namespace

TARVIK_REGISTER_FEATURE(shop) {
    registry.ApiClient<SendAgeTypeHttpClient>();
    registry.OnApply([] {
        FeatureServices::Provide<GemPurchaseEntrance>(std::make_shared<ShopGemPurchase>());
        StaminaManager::SetReminderRefresh(&LocalPushManager::UpdateLocalPush);
    });
    registry.OnApply([] {
        FeatureServices::Provide<StaminaRecoverEntrance>(std::make_shared<ShopStaminaRecover>());
    });
    registry.Screen<ShopPresenter>(LevelState::Shop)
        .Main()
        .AtRest("default_button", "the tab the shop opens on");
    registry.Screen<CommonGemPresenter>(LevelState::CommonGem)
        .Popup(LevelState::Shop)
        .Sample(&ShopScreenSamples::StartStore);
    registry.Screen<CommonAgeGroupPopupPresenter>(LevelState::CommonAgeGroupPopup)
        .Popup(LevelState::Shop);
    registry.Screen<CommonStaminaRecoverPresenter>(LevelState::CommonStaminaPop)
        .Popup(LevelState::Home);
    registry.Screen<ShopItemDetailPresenter>(LevelState::ShopItemDetailPopup)
        .Popup(LevelState::Shop)
        .Sample(&ShopScreenSamples::ShowFirstOffer);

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
