#include "game/tutorial/TutorialFastPopupPresenter.h"

#include "game/data/local/LocalUserRepository.h"

namespace Tarvik {

engine::Task TutorialFastPopupPresenter::Initialize(GameExplanationType gameExplanationType,
                                                    CloseTask) {
    type_ = gameExplanationType;
    LocalUserRepository::SaveReadHelp(gameExplanationType);
    return {};
}

}  // namespace Tarvik
