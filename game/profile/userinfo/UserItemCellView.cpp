/*
 * Fills one row from a held item: the quantity comes from the user's own entity, the icon, name
 * and description from the master row found by its item id.
 */
#include "game/profile/userinfo/UserItemCellView.h"

#include <string>

#include "game/data/master/MasterItemRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void UserItemCellView::SetData(std::shared_ptr<UserItemEntity> userItem) {
    if (!userItem) return;
    userItem_ = std::move(userItem);
    auto master = MasterItemRepository::FindById(userItem_->ItemId());
    // Without a master row the icon gets a null sprite and both texts go blank.
    UnitIcons::ShowIcon(
        itemImage.Get(),
        master ? master->LoadIconSprite(AssetBundleCategoryType::PlayerInfo) : nullptr);
    if (itemNameText) itemNameText->SetText(master ? master->Name().value_or("") : "");
    if (itemDescriptionText)
        itemDescriptionText->SetText(master ? master->Description().value_or("") : "");
    if (quantityText) quantityText->SetText(std::to_string(userItem_->Quantity()));
}

}  // namespace Tarvik
