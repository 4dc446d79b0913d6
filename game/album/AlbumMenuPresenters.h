// The album's two menu pages over the album top: the category page (scenarios, units,
// familiars, enemies) and the scenario page (story, character episodes, extras).
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class AlbumCategoryPresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(AlbumCategoryPresenter)
public:
    engine::Ref<engine::Button> buttonScenario;
    engine::Ref<engine::Button> buttonUnit;
    engine::Ref<engine::Button> buttonFamiliar;
    engine::Ref<engine::Button> buttonEnemy;

    engine::Task ViewDidLoad() override;
    // Closes the whole album: the category page is the album top's first pop-up.
    engine::Task OnClickBackButton() override;

    VORNEX_PRESENTER_FIELDS(AlbumCategoryPresenter, buttonScenario, buttonUnit, buttonFamiliar,
                            buttonEnemy)

private:
    using Self = engine::Ref<AlbumCategoryPresenter>;
    engine::Task OnClickScenario();
    engine::Task OnClickUnit();
    engine::Task OnClickFamiliar();
    engine::Task OnClickEnemy();
    // One click of a list button: its sound, its event, then the list pushed with a fade.
    static engine::Task OpenList(Self self, engine::Button* button, const char* eventParameter,
                                 LevelState list);
};

class AlbumScenarioPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumScenarioPresenter)
public:
    engine::Ref<engine::Button> buttonStory;
    engine::Ref<engine::Button> buttonCharacter;
    engine::Ref<engine::Button> buttonExtra;
    engine::Ref<engine::Node> dummyExtraObject;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    // At least one of the player's scenarios is a beacon scenario (read or not).
    static bool HasBeaconScenario();

    VORNEX_PRESENTER_FIELDS(AlbumScenarioPresenter, buttonStory, buttonCharacter, buttonExtra,
                            dummyExtraObject)

private:
    engine::Task OnClickStory();
    engine::Task OnClickCharacter();
    engine::Task OnClickExtra();
};

}  // namespace Tarvik
