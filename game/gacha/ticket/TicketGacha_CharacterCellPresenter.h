// One character a ticket offers: its icon, attack style and rarity; a tap makes it the choice.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterExchangeTicketEntity.h"
#include "game/gacha/GachaCellTapPresenter.h"

namespace Tarvik {

class TicketGacha_CharacterSelectPresenter;

class TicketGacha_CharacterCellPresenter : public GachaCellTapPresenter {
    ENGINE_COMPONENT(TicketGacha_CharacterCellPresenter)
public:
    engine::Ref<engine::Image> characterIconImage;
    engine::Ref<engine::Image> attackStyleIconImage;
    engine::Ref<engine::Button> characterButton;
    // One mark per rarity, rarity 1 first.
    std::vector<engine::Ref<engine::Node>> rarityImageList;

    VORNEX_PRESENTER_FIELDS(TicketGacha_CharacterCellPresenter, characterIconImage,
                            attackStyleIconImage, characterButton, rarityImageList)

public:
    void Initialize(std::shared_ptr<MasterExchangeTicketEntity> row,
                    engine::Ref<TicketGacha_CharacterSelectPresenter> owner);
    const std::shared_ptr<MasterExchangeTicketEntity>& MasterExchangeTicket() const {
        return masterExchangeTicket;
    }

protected:
    engine::Button* TapButton() const override { return characterButton.Get(); }
    // A tap makes this cell's character the choice and moves the cursor onto it.
    engine::Task OnTap() override;

private:
    std::shared_ptr<MasterExchangeTicketEntity> masterExchangeTicket;
    engine::Ref<TicketGacha_CharacterSelectPresenter> characterSelectPresenter;
};

}  // namespace Tarvik
