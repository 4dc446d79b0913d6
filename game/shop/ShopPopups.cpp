#include "game/shop/ShopPopups.h"

#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

engine::Task CommonStaminaRecoverPresenter::Initialize(bool fromStaminaButton) {
    title_ = fromStaminaButton ? "スタミナ回復" : "スタミナ不足";
    // One stamina item when the player holds one, else 100 gems.
    auto item = UserItemRepository::FindByItemType(30101);
    std::string offer = item && item->IsHeld()
                            ? "スタミナ回復アイテムを1個使用して\nスタミナを回復しますか？"
                            : "幻金石を100個使用して\nスタミナを回復しますか？";
    question_ = fromStaminaButton ? offer : std::string(kStaminaShortage) + offer;
    return {};
}

}  // namespace Tarvik
