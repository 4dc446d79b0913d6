// The terms pop-up "CommonUserAgreementPop": read the terms, agree or decline.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class CommonUserAgreementPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonUserAgreementPresenter)
public:
    // Runs when the player agrees (with true), after the pop-up has closed. It must not
    // depend on this pop-up, which is gone by then.
    using StartupProcess = std::function<engine::Task(bool isAgreed)>;

    engine::Ref<engine::Button> termsButton;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    // Run from the push's view-did-load hook.
    engine::Task Initialize(StartupProcess startupProcess);

    VORNEX_PRESENTER_FIELDS(CommonUserAgreementPresenter, termsButton, yesButton, noButton)

private:
    engine::Task OnClickTermsButton();
    engine::Task OnClickYesButton();
    engine::Task OnClickNoButton();
    static engine::Task Terms(engine::Ref<CommonUserAgreementPresenter> self);
    static engine::Task Yes(engine::Ref<CommonUserAgreementPresenter> self);
    static engine::Task No(engine::Ref<CommonUserAgreementPresenter> self);

    StartupProcess startupProcess_;
};

}  // namespace Tarvik
