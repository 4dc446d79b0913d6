// The account-transfer and inquiry pop-ups the title menu and the settings menu open by name;
// least versions that close.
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

// "OtherMigration01Pop": issuing an account-transfer code.
class OtherMigration01PopPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(OtherMigration01PopPresenter)
};

}  // namespace Tarvik
