/*
 * Connects the commentary player to the battle screen that hosts it. Initialize registers this
 * commentary with the host, hooks up the tap and starts a phase; Update drives the typing, and the
 * player reports the end through EndSequence, which lets the host go on. Reset reuses the same
 * player for another phase, so Initialize must come first.
 */
#include "game/tutorial/TutorialScenarioPresenter.h"

#include "engine/ui/RectTransform.h"
#include "game/data/master/MasterTutorialScenarioRepository.h"
#include "game/tutorial/TutorialScenarioPlayer.h"

namespace Tarvik {

namespace {

TutorialScenarioPlayer::Lines LinesOf(int phaseId) {
    auto rows = MasterTutorialScenarioRepository::FindAllByPhaseId(phaseId);
    return rows ? TutorialScenarioPlayer::Lines(rows->begin(), rows->end())
                : TutorialScenarioPlayer::Lines{};
}

}  // namespace

engine::Task TutorialScenarioPresenter::Initialize(int phaseId, ITutorialCommentaryHost* host) {
    SetFieldsFromSceneNodes();
    currentPhaseId = phaseId;
    scenarioPlayer =
        engine::Ref<TutorialScenarioPlayer>(GetNode()->GetOrAddComponent<TutorialScenarioPlayer>());
    battlePresenter = host;
    // Host() tests this reference before handing out the raw pointer, which cannot tell by itself
    // that the host is gone. A host that is not a component counts as absent.
    hostComponent = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(host));
    if (ITutorialCommentaryHost* served = Host()) served->SetTutorialScenario(this);
    // Initialize may run again; a second listener would make one tap count twice, completing a
    // line and skipping it at once.
    if (!listening) {
        listening = true;
        if (engine::Button* button = screenInputButton.Get()) {
            engine::Ref<TutorialScenarioPresenter> self(this);
            button->OnClick().AddListener(this, [self] {
                if (self && self->scenarioPlayer) self->scenarioPlayer->WaitForDisplayTouched();
            });
        }
    }
    // Comes after the host is set, because a phase without lines calls EndSequence from within
    // Start.
    scenarioPlayer->Start(this, LinesOf(phaseId));
    return {};
}

ITutorialCommentaryHost* TutorialScenarioPresenter::Host() const {
    return hostComponent ? battlePresenter : nullptr;
}

void TutorialScenarioPresenter::Reset(int phaseId) {
    currentPhaseId = phaseId;
    SetEnableMessageWindow(true);
    if (TutorialScenarioPlayer* player = scenarioPlayer.Get()) player->Restart(LinesOf(phaseId));
}

void TutorialScenarioPresenter::EndSequence() {
    if (ITutorialCommentaryHost* host = Host()) host->SetIsWaitFinished(true);
}

void TutorialScenarioPresenter::SetEnableMessageWindow(bool enable) {
    if (engine::Node* window = messageWindow.Get()) window->SetActive(enable);
}

void TutorialScenarioPresenter::SetArrowEnable(bool enable) {
    if (engine::Node* node = arrow.Get()) node->SetActive(enable);
}

void TutorialScenarioPresenter::SetArrowParent(engine::Node* target) {
    engine::Node* node = arrow.Get();
    engine::Node* root = arrowRoot.Get();
    if (!node || !target || !root) return;
    // Placed under the target to land on its origin, then returned to arrowRoot, so later
    // SetArrowPosition values are relative to arrowRoot and not to the target.
    node->SetParent(target, false);
    node->SetLocalPosition({0, 0, 0});
    node->SetParent(root, true);
}

void TutorialScenarioPresenter::SetArrowPosition(float x, float y, float z) {
    if (engine::Node* node = arrow.Get()) node->SetLocalPosition({x, y, z});
}

void TutorialScenarioPresenter::SetArrowRotation(float x, float y, float z, float w) {
    if (engine::Node* node = arrow.Get()) node->SetLocalRotation({x, y, z, w});
}

void TutorialScenarioPresenter::Update() {
    if (TutorialScenarioPlayer* player = scenarioPlayer.Get()) player->ScenarioUpdate();
}

}  // namespace Tarvik
