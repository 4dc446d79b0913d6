// The tutorial's base screen "TutorialBase": the screen the tutorial stands on between its
// steps; each arrival on it (new, or uncovered) runs the state machine's next decision pass.
#pragma once

#include "game/shell/core/enums/GameState.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TutorialBasePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialBasePresenter)
public:
    engine::Task ViewDidLoad() override;
    engine::Task ViewDidDisplay() override;
    // The account's game state when the screen loaded (0 without an account row).
    GameState Step() const { return step_; }

private:
    GameState step_{};
};

}  // namespace Tarvik
