// The battle tutorial's commentary "TutorialCommentary": plays one phase of commentary lines
// over the battle and releases the battle screen at the phase's end.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/presenter/TutorialCommentaryEntrance.h"

namespace Tarvik {

class TutorialScenarioPlayer;

class TutorialScenarioPresenter : public TarvikPresenter, public ITutorialCommentary {
    ENGINE_COMPONENT(TutorialScenarioPresenter)
public:
    engine::Ref<engine::Node> arrow;
    engine::Ref<engine::Node> arrowRoot;
    engine::Ref<engine::Button> screenInputButton;
    engine::Ref<engine::Node> messageWindow;

    TutorialScenarioPresenter() = default;
    TutorialScenarioPresenter(const TutorialScenarioPresenter& other) : TarvikPresenter(other) {}

    engine::Task Initialize(int phaseId, ITutorialCommentaryHost* battlePresenter);
    void Reset(int phaseId) override;
    void SetEnableMessageWindow(bool enable) override;
    void SetArrowEnable(bool enable) override;
    void SetArrowParent(engine::Node* target) override;
    void SetArrowPosition(float x, float y, float z) override;
    void SetArrowRotation(float x, float y, float z, float w) override;
    void Update() override;

    // The phase's last line was tapped away: the host goes on.
    void EndSequence();
    int CurrentPhaseId() const { return currentPhaseId; }
    TutorialScenarioPlayer* Player() const { return scenarioPlayer.Get(); }

    VORNEX_PRESENTER_FIELDS(TutorialScenarioPresenter, arrow, arrowRoot, screenInputButton,
                            messageWindow)

private:
    ITutorialCommentaryHost* Host() const;

    engine::Ref<TutorialScenarioPlayer> scenarioPlayer;
    engine::Ref<engine::Component> hostComponent;
    ITutorialCommentaryHost* battlePresenter = nullptr;
    int currentPhaseId = 0;
    bool listening = false;
};

}  // namespace Tarvik
