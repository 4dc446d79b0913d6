// The ticket exchange's character choice: one cell per character the ticket offers, a mark on
// the current choice and its details; Done asks to confirm the exchange.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterExchangeTicketEntity.h"
#include "game/data/user/UserItemEntity.h"
#include "game/gacha/ticket/TicketGacha_CharacterCellPresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitDetailPresenter.h"
#include "game/shell/ui/views/unit/UnitSkillIconPresenter.h"
#include "game/shell/ui/views/unit/UnitTargetIconPresenter.h"

namespace Tarvik {

class TicketGacha_CharacterSelectPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TicketGacha_CharacterSelectPresenter)
public:
    engine::Ref<engine::Node> characterCellRootTransform;
    engine::Ref<TicketGacha_CharacterCellPresenter> characterCell;
    engine::Ref<engine::Button> doneButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Node> selectedCursor;
    engine::Ref<UnitDetailPresenter> unitDetailPresenter;
    engine::Ref<UnitTargetIconPresenter> unitTargetIconPresenter;
    engine::Ref<UnitSkillIconPresenter> unitSkillIconPresenter;

    VORNEX_PRESENTER_FIELDS(TicketGacha_CharacterSelectPresenter, characterCellRootTransform,
                            characterCell, doneButton, closeButton, selectedCursor,
                            unitDetailPresenter, unitTargetIconPresenter, unitSkillIconPresenter)

public:
    // Pushes the choice of this ticket's characters over the current screen.
    static engine::Task Open(std::shared_ptr<UserItemEntity> ticket);

    // The creation hook; ends at once.
    engine::Task Initialize(std::shared_ptr<UserItemEntity> ticket);
    engine::Task ViewDidLoad() override;

    void CreateCell();
    // The detail panel from the current choice; left as it is without one.
    void UpdateDetails();

    engine::Node* SelectedCursor() const { return selectedCursor.Get(); }
    const std::shared_ptr<MasterExchangeTicketEntity>& CurrentSelectTicket() const {
        return currentSelectTicket;
    }
    void SetCurrentSelectTicket(std::shared_ptr<MasterExchangeTicketEntity> row) {
        currentSelectTicket = std::move(row);
    }
    const std::shared_ptr<UserItemEntity>& UserItem() const { return userItem; }
    const std::vector<engine::Ref<TicketGacha_CharacterCellPresenter>>& Cells() const {
        return cells_;
    }

private:
    using Self = engine::Ref<TicketGacha_CharacterSelectPresenter>;
    engine::Task OnClickDoneButton();
    engine::Task OnClickCloseButton();
    static engine::Task Done(Self self);
    static engine::Task Close(Self self);

    std::shared_ptr<UserItemEntity> userItem;
    std::shared_ptr<MasterExchangeTicketEntity> currentSelectTicket;
    std::vector<engine::Ref<TicketGacha_CharacterCellPresenter>> cells_;
    bool initialized_ = false;
};

}  // namespace Tarvik
