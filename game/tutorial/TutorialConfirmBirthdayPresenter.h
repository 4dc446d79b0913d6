// The pop-up "TutorialConfirmBirthdayPop": shows the chosen birthday; OK stores it and the next
// tutorial state, close goes back to the wheels.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TutorialConfirmBirthdayPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialConfirmBirthdayPresenter)
public:
    using Action = std::function<engine::Task()>;

    engine::Ref<engine::Text> birthdayText;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> closeButton;

    engine::Task Initialize(std::string birthday, Action onClickOkBirthdayButton);
    // "{month}月{day}日" of a "MMDD" text, without leading zeros.
    static std::string Label(const std::string& birthday);
    const std::string& Birthday() const { return birthday; }

    VORNEX_PRESENTER_FIELDS(TutorialConfirmBirthdayPresenter, birthdayText, okButton, closeButton)

private:
    engine::Task OnClickOkButton();
    engine::Task OnClickCloseButton();
    static engine::Task Ok(engine::Ref<TutorialConfirmBirthdayPresenter> self);
    static engine::Task Close(engine::Ref<TutorialConfirmBirthdayPresenter> self);
    static engine::Task OnBirthdayStored(engine::Ref<TutorialConfirmBirthdayPresenter> self);

    std::string birthday;
    Action onClickOkBirthdayButton;
    // Once OK was tapped the pop-up is left only through OK.
    bool closeStopped = false;
    bool started = false;
};

}  // namespace Tarvik
