// The quick-help pop-up "TutorialFastPopup": the help pages of one screen, marked read.
#pragma once

#include <functional>

#include "game/shell/enums/GameExplanationType.h"
#include "game/shell/presenter/ClosablePopupPresenter.h"

namespace Tarvik {

// A least version: marks the help read and closes; the pages come with the tutorial's work.
class TutorialFastPopupPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(TutorialFastPopupPresenter)
public:
    using CloseTask = std::function<engine::Task()>;

    engine::Task Initialize(GameExplanationType gameExplanationType, CloseTask onClickCloseButton);
    GameExplanationType ExplanationType() const { return type_; }

private:
    GameExplanationType type_{};
};

}  // namespace Tarvik
