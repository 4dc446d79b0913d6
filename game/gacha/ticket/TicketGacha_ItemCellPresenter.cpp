/*
 * Fills one ticket cell from a user item row and the master item with the same id, then arms its
 * tap, which hands that row on to the character choice.
 */
#include "game/gacha/ticket/TicketGacha_ItemCellPresenter.h"

#include <string>

#include "game/data/master/MasterItemEntity.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/gacha/ticket/TicketGacha_CharacterSelectPresenter.h"

namespace Tarvik {

void TicketGacha_ItemCellPresenter::Initialize(std::shared_ptr<UserItemEntity> row) {
    SetFieldsFromSceneNodes();
    userItem = std::move(row);
    // A null row stops here: the cell is not switched on and its tap is not armed.
    if (!userItem) return;
    GetNode()->SetName("TicketItemCell_" + std::to_string(userItem->ItemId()));
    GetNode()->SetActive(true);
    auto master = MasterItemRepository::FindById(userItem->ItemId());
    if (itemImage) itemImage->SetSprite("Icon/item_" + std::to_string(userItem->ItemId()));
    // Without a master item both texts are blanked, so no template wording stays in the copy.
    if (itemName) itemName->SetText(master ? master->Name().value_or("") : "");
    if (itemDetail) itemDetail->SetText(master ? master->Description().value_or("") : "");
    if (itemQuantity) itemQuantity->SetText(std::to_string(userItem->Quantity()));
    ArmTap();
}

engine::Task TicketGacha_ItemCellPresenter::OnTap() {
    if (!userItem) return {};
    return TicketGacha_CharacterSelectPresenter::Open(userItem);
}

}  // namespace Tarvik
