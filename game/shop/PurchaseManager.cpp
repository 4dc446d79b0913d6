#include "game/shop/PurchaseManager.h"

#include "engine/net/NetworkReachability.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/dialogs/AlertDialogUtility.h"
#include "game/shell/presenter/LoadingManager.h"

namespace Tarvik {

PurchaseManager& PurchaseManager::Get() {
    return engine::Runtime::Get().Service<PurchaseManager>();
}

void PurchaseManager::SetStoreSetUp(std::function<void()> storeSetUp) {
    Get().storeSetUp_ = std::move(storeSetUp);
}

void PurchaseManager::Initialize(bool isShowGemView) {
    auto& self = Get();
    self.isShowGemView_ = isShowGemView;
    LoadingManager::Show();
    Vornex::LevelManager::SetActiveEventSystem(false);
    auto giveBack = [] {
        LoadingManager::Hide();
        Vornex::LevelManager::SetActiveEventSystem(true);
    };
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user || !user->EnableAgeGroup()) {
        giveBack();
        if (auto config = Vornex::LevelConfig::LoadFromResources("CommonAgeGroupPopup"))
            Vornex::LevelManager::PushSubLevel(config);
        return;
    }
    if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable) {
        giveBack();
        AlertDialogUtility::ShowDialogOk("通信エラー", "ネットワークに接続できません");
        return;
    }
    ++self.storeSetUpCount_;
    // The store set-up ends the indicator and gives input back when it is done; without one
    // nothing would, and the screen would stay locked.
    if (self.storeSetUp_)
        self.storeSetUp_();
    else
        giveBack();
}

}  // namespace Tarvik
