/*
 * Prepares the shop's pop-ups for sampling: StartStore brings the shared purchaser up with the gem
 * shop's products and steps the runtime until it reports ready, while ShowFirstOffer registers a
 * level callback that fills the item detail presenter.
 */
#include "game/shop/ShopScreenSamples.h"

#include <memory>

#include "framework/purchase/Purchaser.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopItemDetailPresenter.h"

namespace Tarvik::ShopScreenSamples {

namespace {
// Nothing is done on the store's answer: the gem shop only lists what it sells.
class QuietStoreStart : public Vornex::Purchase::InitializePurchaseListener {
public:
    engine::Task DidPurchaseInitialize() override { return {}; }
    engine::Task OnInitializedFailed(Vornex::Purchase::PurchaseErrorType) override { return {}; }
};
}  // namespace

void StartStore(engine::Runtime& runtime) {
    auto& purchaser = Vornex::Purchase::Purchaser::Instance();
    purchaser.SetSettingsSource(&PurchaseManager::GemShopProducts);
    purchaser.InitializePurchasing(std::make_shared<QuietStoreStart>());
    // Initialization completes while the runtime is being stepped, so this call drives the steps
    // itself and watches IsInitialized.
    ScreenSampleSteps::StepUntil(
        runtime, [&] { return purchaser.IsInitialized(); }, 120);
}

void ShowFirstOffer(engine::Runtime&) {
    const auto offers = MasterItemShopRepository::FindAll();
    if (offers.empty() || !offers.front()) return;
    auto offer = offers.front();
    // The offer is captured by value because the callback may run after this function's locals are
    // gone; a level without the presenter gets an empty task.
    Vornex::LevelManager::OnViewDidLoad([offer](Vornex::LevelData& level) -> engine::Task {
        auto* pop = level.FindPresenter<ShopItemDetailPresenter>();
        return pop ? pop->Initialize(offer) : engine::Task();
    });
}

}  // namespace Tarvik::ShopScreenSamples
