// The battle's pop-ups: the pause pop (quest name, amulets, Restart, Help, Retire), the retire
// pop (the refund notice, Yes gives the battle up) and the continue pop (100 gems buy a
// continue after a defeat, or the gem shop, or giving up).
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class BattlePresenter;

class BattlePausePopupPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(BattlePausePopupPresenter)
public:
    static constexpr double kHelpWaitSeconds = 0.75;
    BattlePausePopupPresenter() = default;
    BattlePausePopupPresenter(const BattlePausePopupPresenter& other) : TarvikPresenter(other) {}

    engine::Ref<engine::Text> questNameText, usedItemText;
    // The auto-familiar, experience, treasure-button and sniper amulets, in this order.
    engine::Ref<engine::Node> itemIcon0, itemIcon1, itemIcon2, itemIcon3;
    engine::Ref<engine::Node> noItemText;
    engine::Ref<engine::Button> restartButton, retireButton, helpButton;
    VORNEX_PRESENTER_FIELDS(BattlePausePopupPresenter, questNameText, usedItemText, itemIcon0,
                            itemIcon1, itemIcon2, itemIcon3, noItemText, restartButton,
                            retireButton, helpButton)
public:
    engine::Task ViewDidLoad() override;
    void Show(const std::string& questName, const std::array<bool, 4>& itemEnabled);
    // "{category} {chapter}  {stage}" of the running battle's stage.
    static std::string QuestName(std::int64_t stageId);
    // Where Help sends the player; unset, the system browser opens the help page.
    static std::function<void(const std::string&)>& OpenUrl();

    engine::Task OnClickRestartButton();
    engine::Task OnClickHelpButton();
    engine::Task OnClickRetireButton();

private:
    static engine::Task Restart(engine::Ref<BattlePausePopupPresenter> self);
    static engine::Task Help(engine::Ref<BattlePausePopupPresenter> self);
    static engine::Task ToRetire(engine::Ref<BattlePausePopupPresenter> self);
    engine::Ref<BattlePresenter> battlePresenter;
};

class BattleRetirePopupPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(BattleRetirePopupPresenter)
public:
    BattleRetirePopupPresenter() = default;
    BattleRetirePopupPresenter(const BattleRetirePopupPresenter& other) : TarvikPresenter(other) {}

    engine::Ref<engine::Node> refundView;
    engine::Ref<engine::Button> yesButton, noButton;
    VORNEX_PRESENTER_FIELDS(BattleRetirePopupPresenter, refundView, yesButton, noButton)
public:
    engine::Task ViewDidLoad() override;
    engine::Task OnClickYesButton();
    engine::Task OnClickNoButton();
    bool ShowsRefund() const;

private:
    static engine::Task Yes(engine::Ref<BattleRetirePopupPresenter> self);
    static engine::Task No(engine::Ref<BattleRetirePopupPresenter> self);
    engine::Ref<BattlePresenter> battlePresenter;
};

class BattleContinuePopupPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(BattleContinuePopupPresenter)
public:
    static constexpr std::int64_t kContinuePrice = 100;
    static constexpr double kRestartDelaySeconds = 1.0;
    BattleContinuePopupPresenter() = default;
    BattleContinuePopupPresenter(const BattleContinuePopupPresenter& other)
        : TarvikPresenter(other) {}

    engine::Ref<engine::Text> noticeText;
    engine::Ref<engine::Button> yesButton, noButton, shopButton;
    VORNEX_PRESENTER_FIELDS(BattleContinuePopupPresenter, noticeText, yesButton, noButton,
                            shopButton)
public:
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task OnClickYesButton();
    engine::Task OnClickNoButton();
    engine::Task OnClickShopButton();
    // From the paid continue's request to the pop's close: No and Shop take no taps.
    bool Paying() const { return paying; }
    static std::string Notice(std::int64_t gems);

private:
    static engine::Task Yes(engine::Ref<BattleContinuePopupPresenter> self);
    static engine::Task No(engine::Ref<BattleContinuePopupPresenter> self);
    static engine::Task Shop(engine::Ref<BattleContinuePopupPresenter> self);
    static engine::Task OnSuccessContinueBattleApi(engine::Ref<BattleContinuePopupPresenter> self);
    engine::Ref<BattlePresenter> battlePresenter;
    bool yesLoopStarted = false;
    bool paying = false;
    bool closed = false;
};

}  // namespace Tarvik
