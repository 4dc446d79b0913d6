// The login-bonus screen "LoginBonus": shows the day's bonuses, then goes on to Home.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/presenter/TarvikPresenter.h"

namespace Tarvik {

// A least version: a tap, or the display time running out, resets the stack to Home; the
// bonus board comes with the login bonus's own work.
class LoginBonusPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(LoginBonusPresenter)
public:
    static constexpr double kDisplaySeconds = 2.0;

    engine::Ref<engine::Button> nextButton;

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;

    VORNEX_PRESENTER_FIELDS(LoginBonusPresenter, nextButton)

private:
    engine::Task OnClickNextButton();
    static engine::Task Next(engine::Ref<LoginBonusPresenter> self);
    static engine::Task TimeOut(engine::Ref<LoginBonusPresenter> self);
    static engine::Task GoHome(engine::Ref<LoginBonusPresenter> self);
    bool leaving_ = false;
};

}  // namespace Tarvik
