/*
 * Plays the timed reveal of one character and then runs a callback. Initialize must come before
 * ViewDidDisplay, as it stores the character and the callback and hides the views that the
 * animation later fills. The animation runs as a coroutine of its own and ends in Complete, with
 * or without a successful reveal.
 */
#include "game/home/present/HomePresentboxFirstTimePresenter.h"

#include "engine/core/Log.h"
#include "game/shell/ui/views/CharacterRevealCues.h"

namespace Tarvik {

void HomePresentboxFirstTimePresenter::Bind() {
    if (bound_) return;
    SetFieldsFromSceneNodes();
    bound_ = true;
}

engine::Task HomePresentboxFirstTimePresenter::Initialize(MasterCharacter character,
                                                          std::function<void()> complete) {
    Bind();
    resultCharacter = std::move(character);
    onComplete = std::move(complete);
    // Hides the views until Show fills them, so no placeholder content is seen before the reveal
    // starts.
    CharacterReveal::Hide(RevealViews());
    return {};
}

engine::Task HomePresentboxFirstTimePresenter::ViewWillActive() {
    Bind();
    return {};
}

engine::Task HomePresentboxFirstTimePresenter::ViewDidDisplay() {
    // Started, not awaited: the display hook returns at once while the reveal goes on.
    StartCoroutine(ExecuteGachaAnimation(engine::Ref<HomePresentboxFirstTimePresenter>(this)));
    return {};
}

std::string HomePresentboxFirstTimePresenter::GetAnimatorStateName(CharacterRarityType rarity) {
    return CharacterRevealCues::AnimatorStateName(rarity);
}

void HomePresentboxFirstTimePresenter::PlayGachaAnimationSE(CharacterRarityType rarity) {
    CharacterRevealCues::PlaySound(rarity);
}

CharacterReveal::Views HomePresentboxFirstTimePresenter::RevealViews() const {
    return {characterNameText.Get(),
            weaponNameText.Get(),
            {characterSpriteRenderer.Get(), nullptr},
            familiarImage.Get(),
            newIcon.Get()};
}

void HomePresentboxFirstTimePresenter::Complete() {
    if (completed_) return;
    // Set before the callback runs, so a call back into Complete from there does nothing.
    completed_ = true;
    if (onComplete) onComplete();
}

engine::Task HomePresentboxFirstTimePresenter::ExecuteGachaAnimation(
    engine::Ref<HomePresentboxFirstTimePresenter> self) {
    if (!self) co_return;
    self->currentMasterCharacter = self->resultCharacter;
    // A character received for the first time is new by definition.
    auto state = CharacterReveal::Show(self->RevealViews(), self->currentMasterCharacter, true);
    // Without its rows there is nothing to reveal; the sequence goes on rather than stay here.
    if (!state) {
        engine::Log::Warning("present box: a reveal without its character rows is skipped");
        self->Complete();
        co_return;
    }
    self->playedState_ = *state;
    co_await engine::WaitForSeconds(kRevealSeconds);
    if (!self) co_return;
    // The two waits add up to 1.5 + 2.0 = 3.5 seconds. The screen can close during either, so self
    // is tested after each; a closed screen doesn't run the callback.
    co_await engine::WaitForSeconds(kHoldSeconds);
    if (self) self->Complete();
}

}  // namespace Tarvik
