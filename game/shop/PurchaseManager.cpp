#include "game/shop/PurchaseManager.h"

#include "engine/net/NetworkReachability.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/dialogs/AlertDialogUtility.h"
#include "game/shell/presenter/LoadingManager.h"

namespace Tarvik {

bool PurchaseManager::IsShowGemView() {
    return engine::Runtime::Get().Service<PurchaseManager>().isShowGemView_;
}

void PurchaseManager::Initialize(bool isShowGemView) {
    engine::Runtime::Get().Service<PurchaseManager>().isShowGemView_ = isShowGemView;
    LoadingManager::Show();
    Vornex::LevelManager::SetActiveEventSystem(false);
    auto user = UserBasicInfoRepository::GetCurrentUser();
    auto finish = [] {
        LoadingManager::Hide();
        Vornex::LevelManager::SetActiveEventSystem(true);
    };
    if (!user || !user->EnableAgeGroup()) {
        finish();
        Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources(kAgeGroupScreen),
                                           true);
        return;
    }
    if (engine::Network::InternetReachability() ==
        engine::NetworkReachability::NotReachable) {
        finish();
        AlertDialogUtility::ShowDialogOkWithoutReturn("通信エラー", "ネットワークに接続できません");
        return;
    }
    finish();
    if (isShowGemView)
        Vornex::LevelManager::PushSubLevel(Vornex::LevelConfig::LoadFromResources(kGemScreen),
                                           true);
}

}  // namespace Tarvik
