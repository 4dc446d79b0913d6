// The quest top: the Story, Training and Event buttons with their campaign marks.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/QuestType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class QuestTopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(QuestTopPresenter)
public:
    engine::Ref<engine::Button> storyButton;
    engine::Ref<engine::Button> trainingButton;
    engine::Ref<engine::Button> eventButton;
    engine::Ref<engine::Node> campaignStaminaStoryObject;
    engine::Ref<engine::Node> campaignExpStoryObject;
    engine::Ref<engine::Node> campaignStaminaTrainingObject;
    engine::Ref<engine::Node> campaignExpTrainingObject;
    engine::Ref<engine::Node> campaignStaminaEventObject;
    engine::Ref<engine::Node> campaignExpEventObject;

    // Binds the fields, hides a quest button without chapters, shows the campaign marks.
    void Initialize();
    // Starts the three button loops (run by the screen stack once the level stands).
    engine::Task ViewDidCreate() override;

    engine::Task OnClickStoryButton();
    engine::Task OnClickTrainingButton();
    engine::Task OnClickEventButton();

    VORNEX_PRESENTER_FIELDS(QuestTopPresenter, storyButton, trainingButton, eventButton,
                            campaignStaminaStoryObject, campaignExpStoryObject,
                            campaignStaminaTrainingObject, campaignExpTrainingObject,
                            campaignStaminaEventObject, campaignExpEventObject)

private:
    bool buttonsStarted = false;
    static engine::Task QuestButton(engine::Ref<QuestTopPresenter> self, engine::Button* button,
                                    QuestType questType);
};

}  // namespace Tarvik
