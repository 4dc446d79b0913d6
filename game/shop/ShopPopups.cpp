/*
 * Words the stamina recovery pop-up and pushes it. Push registers a hook that hands the opening
 * reason to Initialize once the level has loaded, and Initialize derives the title and question
 * from that reason and from the player's items.
 */
#include "game/shop/ShopPopups.h"

#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/presenter/LevelConfigFor.h"

namespace Tarvik {

engine::Task CommonStaminaRecoverPresenter::Initialize(bool fromStaminaButton) {
    title_ = fromStaminaButton ? "スタミナ回復" : "スタミナ不足";
    // One stamina item when the player holds one, else 100 gems.
    auto item = UserItemRepository::FindByItemType(30101);
    std::string offer = item && item->IsHeld()
                            ? "スタミナ回復アイテムを1個使用して\nスタミナを回復しますか？"
                            : "幻金石を100個使用して\nスタミナを回復しますか？";
    // Opened from elsewhere than the stamina button, the question starts with the shortage notice,
    // followed by a blank line and the offer.
    question_ = fromStaminaButton ? offer : std::string(kStaminaShortage) + offer;
    return {};
}

void CommonStaminaRecoverPresenter::Push(bool fromStaminaButton) {
    // The hook is registered before the push it belongs to, and the flag is captured by value
    // because Push returns before the hook needs it.
    auto& manager =
        Vornex::LevelManager::OnViewDidLoad([fromStaminaButton](Vornex::LevelData& level) {
            auto* pop = level.FindPresenter<CommonStaminaRecoverPresenter>();
            return pop ? pop->Initialize(fromStaminaButton) : engine::Task();
        });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::CommonStaminaPop), true);
}

}  // namespace Tarvik
