// One ticket of the ticket exchange's list: its icon, name, description and the count held.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/user/UserItemEntity.h"
#include "game/gacha/GachaCellTapPresenter.h"

namespace Tarvik {

class TicketGacha_ItemCellPresenter : public GachaCellTapPresenter {
    ENGINE_COMPONENT(TicketGacha_ItemCellPresenter)
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> itemDetail;
    engine::Ref<engine::Text> itemQuantity;
    engine::Ref<engine::Button> useItemButton;

    VORNEX_PRESENTER_FIELDS(TicketGacha_ItemCellPresenter, itemImage, itemName, itemDetail,
                            itemQuantity, useItemButton)

public:
    void Initialize(std::shared_ptr<UserItemEntity> userItem);
    const std::shared_ptr<UserItemEntity>& UserItem() const { return userItem; }

protected:
    engine::Button* TapButton() const override { return useItemButton.Get(); }
    // The use button: opens the character choice of this ticket.
    engine::Task OnTap() override;

private:
    std::shared_ptr<UserItemEntity> userItem;
};

}  // namespace Tarvik
