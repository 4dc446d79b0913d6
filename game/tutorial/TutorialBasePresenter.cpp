/*
 * Drives the tutorial from its base screen: loading notes the account's state, and each display
 * asks the tutorial manager for its next step.
 */
#include "game/tutorial/TutorialBasePresenter.h"

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/tutorial/TutorialManager.h"

namespace Tarvik {

engine::Task TutorialBasePresenter::ViewDidLoad() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    step_ = user ? user->GameState() : GameState{};
    return {};
}

engine::Task TutorialBasePresenter::ViewDidDisplay() {
    TutorialManager::NextStep();
    return {};
}

}  // namespace Tarvik
