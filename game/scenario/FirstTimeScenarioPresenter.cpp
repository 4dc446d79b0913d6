/*
 * Runs the first-time scene around its line player and gives control back when it ends. Either
 * Initialize stores its way back first, then loads the character's rows and starts the player,
 * which reads those rows at once. The end comes through EndSequence from the player, or through
 * the skip button when a processor is present. Both routes share handedBack_, so whichever comes
 * first wins and the other does nothing.
 */
#include "game/scenario/FirstTimeScenarioPresenter.h"

#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/scenario/ScenarioPlayerPresenter.h"

namespace Tarvik {

void FirstTimeScenarioPresenter::Awake() {
    TarvikPresenter::Awake();
    SetFieldsFromSceneNodes();
    // The player component is added to its node if the node lacks one, so player_ stays null only
    // when the node itself is missing.
    if (scenarioPlayer && !player_)
        player_ = scenarioPlayer->GetOrAddComponent<ScenarioPlayerPresenter>();
}

void FirstTimeScenarioPresenter::LoadRows(const MasterCharacterEntity& character) {
    // Cleared first, so a character without rows leaves an empty list, which the player treats as
    // a scene already over.
    masterFirstTimeScenarioList.clear();
    if (auto rows = MasterFirstTimeScenarioRepository::FindAllByCharacterId(character.Id()))
        masterFirstTimeScenarioList = *rows;
}

engine::Task FirstTimeScenarioPresenter::Initialize(
    MasterCharacter masterCharacter, std::shared_ptr<IFirstTimeScenarioProcessor> processor) {
    gachaStateProcessor = std::move(processor);
    // With no character there is nothing to play, so the scene ends at once. The processor is
    // stored above because EndSequence needs it here.
    if (!masterCharacter) {
        EndSequence();
        return {};
    }
    if (background) background->GetNode()->SetActive(false);
    const bool once = gachaStateProcessor && gachaStateProcessor->IsOnce();
    if (skipButton) skipButton->GetNode()->SetActive(!once);
    LoadRows(*masterCharacter);
    if (player_) player_->Initialize(this);
    // With no lines, the player calls EndSequence from inside its Initialize. The flag can
    // therefore be set already, and then no skip loop is started.
    if (!handedBack_) SubscribeButtonLoop(&FirstTimeScenarioPresenter::OnClickSkip);
    return {};
}

engine::Task FirstTimeScenarioPresenter::Initialize(MasterCharacter masterCharacter,
                                                    std::function<void()> onComplete) {
    onCompleteScenario = std::move(onComplete);
    if (!masterCharacter) {
        EndSequence();
        return {};
    }
    if (skipButton) skipButton->GetNode()->SetActive(false);
    if (background) background->GetNode()->SetActive(true);
    LoadRows(*masterCharacter);
    if (player_) player_->Initialize(this);
    return {};
}

void FirstTimeScenarioPresenter::EndSequence() {
    // Exactly once, however many taps or skips arrive after the end.
    if (handedBack_) return;
    // Set before the call out, so a callback that leads back here finds the scene already ended.
    handedBack_ = true;
    if (gachaStateProcessor)
        gachaStateProcessor->ChangeToNextState();
    else if (onCompleteScenario)
        onCompleteScenario();
}

void FirstTimeScenarioPresenter::OnClickSkipButton() {
    if (!gachaStateProcessor || handedBack_) return;
    if (skipButton) skipButton->GetNode()->SetActive(false);
    // Skipping leaves by SkipToTargetState instead of ChangeToNextState, so it sets the flag
    // itself. A later EndSequence from the player then has no effect.
    handedBack_ = true;
    gachaStateProcessor->SkipToTargetState();
}

engine::Task FirstTimeScenarioPresenter::OnClickSkip() {
    return Skip(engine::Ref<FirstTimeScenarioPresenter>(this));
}

// Static, with the reference held as a parameter: the coroutine keeps its own copy and can check
// after the wait whether the presenter still exists.
engine::Task FirstTimeScenarioPresenter::Skip(engine::Ref<FirstTimeScenarioPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->skipButton.Get());
    if (!self || !IsTapTarget(self->skipButton.Get())) co_return;
    self->OnClickSkipButton();
}

}  // namespace Tarvik
