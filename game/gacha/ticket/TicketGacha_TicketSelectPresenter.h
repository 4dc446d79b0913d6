// The ticket exchange's first screen: one cell per character exchange ticket the player holds.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/user/UserItemEntity.h"
#include "game/gacha/ticket/TicketGacha_ItemCellPresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TicketGacha_TicketSelectPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TicketGacha_TicketSelectPresenter)
public:
    // Character exchange tickets are consumption items of this type.
    static constexpr std::int32_t kExchangeTicketTypeId = 8;
    static constexpr const char* kEmptyMessage = "交換チケットを持っていません";

    engine::Ref<engine::Node> itemCellRootTransform;
    engine::Ref<TicketGacha_ItemCellPresenter> itemCell;
    engine::Ref<engine::Button> closeButton;
    // Shown while no ticket is held.
    engine::Ref<engine::Text> emptyText;

    VORNEX_PRESENTER_FIELDS(TicketGacha_TicketSelectPresenter, itemCellRootTransform, itemCell,
                            closeButton, emptyText)

public:
    // Pushes the ticket list over the current screen.
    static engine::Task Open();
    // The player's rows of exchange tickets, in the item table's order; a row of 0 counts.
    static std::vector<std::shared_ptr<UserItemEntity>> HeldTickets();

    engine::Task Initialize();
    engine::Task ViewDidLoad() override;
    void CreateCell();

    const std::vector<engine::Ref<TicketGacha_ItemCellPresenter>>& Cells() const { return cells_; }

private:
    using Self = engine::Ref<TicketGacha_TicketSelectPresenter>;
    engine::Task OnClickCloseButton();
    static engine::Task Close(Self self);

    std::vector<engine::Ref<TicketGacha_ItemCellPresenter>> cells_;
    bool initialized_ = false;
};

}  // namespace Tarvik
