// The profile pop-ups the title menu and the settings menu open by name; least versions
// that close.
#pragma once

#include "game/shell/presenter/ClosablePopupPresenter.h"

namespace Tarvik {

// "OtherSoundPop": the sound volumes.
class OtherSoundPopPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(OtherSoundPopPresenter)
};

// "OtherBattlePop": the battle display options.
class OtherBattlePopPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(OtherBattlePopPresenter)
};

// "OtherNoticcePop": the reminder switches.
class OtherNoticcePopPresenter : public ClosablePopupPresenter {
    ENGINE_COMPONENT(OtherNoticcePopPresenter)
};

}  // namespace Tarvik
