// The tutorial's base screen "TutorialBase"; a least version that reads the step the
// account's game state calls for, until the tutorial's own work drives the steps.
#pragma once

#include "game/shell/enums/GameState.h"
#include "game/shell/presenter/TarvikPresenter.h"

namespace Tarvik {

class TutorialBasePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialBasePresenter)
public:
    engine::Task ViewDidLoad() override;
    // The account's game state when the screen loaded (0 without an account row).
    GameState Step() const { return step_; }

private:
    GameState step_{};
};

}  // namespace Tarvik
