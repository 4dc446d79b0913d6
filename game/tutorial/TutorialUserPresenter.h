// The screen "TutorialUser": the birthday panel at tutorial state 106, then the name panel
// (state 107) on the same screen.
#pragma once

#include "engine/core/Ref.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/GameState.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/tutorial/TutorialUserBirthdayPresenter.h"
#include "game/tutorial/TutorialUserNamePresenter.h"

namespace Tarvik {

class TutorialUserPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialUserPresenter)
public:
    engine::Ref<TutorialUserBirthdayPresenter> tutorialUserBirthdayPresenter;
    engine::Ref<TutorialUserNamePresenter> tutorialUserNamePresenter;

    engine::Task ViewDidLoad() override;
    engine::Task DidProfileBirthdayApi();
    // Starts the panel of that entry step (106 the birthday, 107 the name) whatever the
    // account's state, for a screen opened by name at a step.
    void StartStep(GameState state);

    VORNEX_PRESENTER_FIELDS(TutorialUserPresenter, tutorialUserBirthdayPresenter,
                            tutorialUserNamePresenter)

private:
    bool started_ = false;
};

}  // namespace Tarvik
