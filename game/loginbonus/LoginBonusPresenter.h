// The login-bonus board "LoginBonus": one pending bonus's days, the received ones stamped; a
// tap receives today's reward, then the next board or Home follows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/local/TempTables.h"
#include "game/loginbonus/LoginBonusItemCellPresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Holds one pending row, the cells made from it and the index of the current day. The lifecycle
// methods fill these in, and the tap coroutine reads them.
class LoginBonusPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(LoginBonusPresenter)
public:
    // Pause between the end of the cell's animation and the dialog, in seconds.
    static constexpr double kDialogDelaySeconds = 0.5;
    static constexpr const char* kDialogTitle = "ログインボーナス";

    engine::Ref<engine::Image> backgroundImage;
    // Template that ViewDidLoad hides and clones; the clones, not this cell, show the days.
    engine::Ref<LoginBonusItemCellPresenter> loginBonusItemCellPresenter;
    // Parent node of the cloned cells. Without it no cells are made.
    engine::Ref<engine::Node> gridLayout;
    // Its click is what starts the receiving sequence.
    engine::Ref<engine::Button> screenButton;
    // The bonus's name over the board.
    engine::Ref<engine::Text> titleText;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewDidCreate() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickScreen();

    // "{name} {day}日目\n{reward} × {quantity}\n\nがプレゼントに送られました\n\n".
    static std::string RewardMessage(const std::string& bonusName, int day,
                                     const std::string& rewardName, int quantity);

    // Null until ViewDidLoad has found a pending row.
    const std::shared_ptr<TempLoginBonusEntity>& TempLoginBonus() const { return tempLoginBonus; }
    const std::vector<engine::Ref<LoginBonusItemCellPresenter>>& Cells() const {
        return loginBonusItemCellPresenterList;
    }
    // Zero-based, so the day shown to the player is this value plus 1.
    int LoginBonusPosition() const { return loginBonusPosition; }

    VORNEX_PRESENTER_FIELDS(LoginBonusPresenter, backgroundImage, loginBonusItemCellPresenter,
                            gridLayout, screenButton, titleText)
    VORNEX_OPTIONAL_FIELDS(LoginBonusPresenter, titleText)

private:
    // Takes a Ref instead of using this, so that it can notice the screen's destruction between
    // waits.
    static engine::Task Receive(engine::Ref<LoginBonusPresenter> self);
    std::shared_ptr<TempLoginBonusEntity> tempLoginBonus;
    // One entry per reward, in day order; Refs, so a destroyed cell is skipped through Get().
    std::vector<engine::Ref<LoginBonusItemCellPresenter>> loginBonusItemCellPresenterList;
    // The row's position minus 1; stays 0 when no row is pending.
    int loginBonusPosition = 0;
};

}  // namespace Tarvik
