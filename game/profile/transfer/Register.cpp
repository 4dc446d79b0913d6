/*
 * Registers the inquiry, transfer and link pops with the feature registry, tying each presenter to
 * its LevelState and to the level it pops up over.
 */
#include "game/profile/transfer/CommonTitleMigrationPresenter.h"
#include "game/profile/transfer/CommonUrlSchemePresenter.h"
#include "game/profile/transfer/OtherInquiryPresenter.h"
#include "game/profile/transfer/OtherMigrationPop01Presenter.h"
#include "game/profile/transfer/OtherMigrationPop02Presenter.h"
#include "game/profile/transfer/TransferScreenSamples.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(profile_transfer) {
    registry.Screen<OtherInquiryPresenter>(LevelState::OtherInquiryPop)
        .Popup(LevelState::Other)
        .Moment("types", &TransferScreenSamples::OpenTypePullDown);
    registry.Screen<OtherMigrationPop01Presenter>(LevelState::OtherMigration01Pop)
        .Popup(LevelState::Other);
    // This pop sits on the password pop, not on the settings menu. It has its own opener because a
    // password must be entered and a code issued before it appears.
    registry.Screen<OtherMigrationPop02Presenter>(LevelState::OtherMigration02Pop)
        .Popup(LevelState::OtherMigration01Pop)
        .OpenedBy(&TransferScreenSamples::OpenIssuedCode);
    registry.Screen<CommonTitleMigrationPresenter>(LevelState::CommonTitleMigrationPop)
        .Popup(LevelState::Title);
    registry.Screen<CommonUrlSchemePresenter>(LevelState::CommonTobble).Popup(LevelState::Home);
}
