#include "game/tutorial/TutorialBasePresenter.h"

#include "game/data/user/UserBasicInfoRepository.h"

namespace Tarvik {

engine::Task TutorialBasePresenter::ViewDidLoad() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    step_ = user ? user->GameState() : GameState{};
    return {};
}

}  // namespace Tarvik
