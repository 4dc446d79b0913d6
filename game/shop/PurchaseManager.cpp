#include "game/shop/PurchaseManager.h"

#include "engine/net/NetworkReachability.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/dialogs/AlertDialogUtility.h"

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
    Vornex::LevelManager::SetActiveEventSystem(false);
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user || !user->EnableAgeGroup()) {
        Vornex::LevelManager::SetActiveEventSystem(true);
        if (auto config = Vornex::LevelConfig::LoadFromResources("CommonAgeGroupPopup"))
            Vornex::LevelManager::PushSubLevel(config);
        return;
    }
    if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable) {
        Vornex::LevelManager::SetActiveEventSystem(true);
        AlertDialogUtility::ShowDialogOk("通信エラー", "ネットワークに接続できません");
        return;
    }
    ++self.storeSetUpCount_;
    if (self.storeSetUp_) self.storeSetUp_();
}

}  // namespace Tarvik
