// The profile pop-ups the title menu opens by name; least versions that close.
#pragma once

#include "game/shell/presenter/ClosablePopupPresenter.h"

namespace Tarvik {

// "CommonTitleMigrationPop": takeover of an account from another device.
class CommonTitleMigrationPopPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(CommonTitleMigrationPopPresenter)
};

// "OtherInquiryPop": the inquiry form.
class OtherInquiryPopPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(OtherInquiryPopPresenter)
};

}  // namespace Tarvik
