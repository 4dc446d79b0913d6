// Base of the pop-ups whose one close button plays the close sound and pops them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class ClosablePopupPresenter : public TarvikPresenter {
public:
    engine::Ref<engine::Button> closeButton;

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;
    engine::Task OnClickCloseButton();

    VORNEX_PRESENTER_FIELDS(ClosablePopupPresenter, closeButton)

private:
    static engine::Task Close(engine::Ref<ClosablePopupPresenter> self);
};

}  // namespace Tarvik
