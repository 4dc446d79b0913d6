/*
 * Plays the reveal of one character and then gives control back to the state processor. Initialize
 * supplies the character and the processor, and ViewDidDisplay starts the timed Reveal. Three
 * tasks compete to end the view: the reveal running out, a tap on the screen and the skip button.
 * Each checks handedBack_ after its wait and sets it before it moves the processor and pops the
 * level, so the first one wins and the others return.
 */
#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"

#include <string>

#include "framework/screens/LevelManager.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/views/CharacterReveal.h"
#include "game/shell/ui/views/CharacterRevealCues.h"

namespace Tarvik {

namespace {
void Show(const engine::Component* component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}
}  // namespace

// Sets how long the white filter stays. Reveal adds two waits of one second, so an UltraRare left
// alone takes 2 + 1 + 1 = 4 seconds and a rarity not listed here takes 3.
double GachaResultGetCharacterPhasePresenter::RevealLength(CharacterRarityType rarity) {
    switch (rarity) {
        case CharacterRarityType::SuperRare:
            return 1.5;
        case CharacterRarityType::UltraRare:
            return 2.0;
        default:
            return 1.0;
    }
}

const char* GachaResultGetCharacterPhasePresenter::GetAnimatorStateName(
    CharacterRarityType rarity) {
    return CharacterRevealCues::AnimatorStateName(rarity);
}

void GachaResultGetCharacterPhasePresenter::PlayGachaAnimationSE(CharacterRarityType rarity) {
    CharacterRevealCues::PlaySound(rarity);
}

void GachaResultGetCharacterPhasePresenter::Awake() {
    TarvikPresenter::Awake();
    SetFieldsFromSceneNodes();
    PutAtRest();
}

CharacterReveal::Views GachaResultGetCharacterPhasePresenter::RevealViews() const {
    return {characterNameText.Get(),
            weaponNameText.Get(),
            {characterSpriteRenderer.Get(), characterLightSpriteRenderer.Get()},
            familiarSkeletonData.Get(),
            newIcon.Get()};
}

void GachaResultGetCharacterPhasePresenter::PutAtRest() {
    Show(filterWhite.Get(), false);
    Show(skipButton.Get(), false);
    CharacterReveal::Hide(RevealViews());
}

engine::Task GachaResultGetCharacterPhasePresenter::Initialize(
    GachaResultInformation::CharacterPair pair, engine::Ref<GachaStateProcessor> processor) {
    // Binds the fields again, so this doesn't depend on Awake having run. PutAtRest has to come
    // before the skip is offered, because it hides the skip button.
    SetFieldsFromSceneNodes();
    gachaStateProcessor = processor;
    resultCharacter = std::move(pair);
    initialized_ = true;
    PutAtRest();
    SubscribeButtonLoop(&GachaResultGetCharacterPhasePresenter::OnClickScreen);
    auto* p = processor.Get();
    if (p && p->Information() && !p->Information()->IsOnce() && skipButton) {
        Show(skipButton.Get(), true);
        skipOffered_ = true;
        ArmSkip();
    }
    return {};
}

void GachaResultGetCharacterPhasePresenter::OnEnable() {
    TarvikPresenter::OnEnable();
    ArmSkip();
}

void GachaResultGetCharacterPhasePresenter::ArmSkip() {
    // Called from both Initialize and OnEnable: the running check keeps it to one wait at a time,
    // and a view that is still hidden is left for OnEnable to arm.
    if (!skipOffered_ || handedBack_ || skipWait_.IsRunning() || !GetNode() ||
        !GetNode()->ActiveInHierarchy())
        return;
    skipWait_ = StartCoroutine(WaitSkip(Self(this)));
}

engine::Task GachaResultGetCharacterPhasePresenter::ViewWillActive() {
    // Coming back from the ten-draw list must not bring up the old character: the view is cleared
    // here, and ViewDidDisplay starts no reveal in the same case.
    if (Vornex::LevelManager::BeforeStateName() == std::string(ToString(LevelState::GachaResult10)))
        PutAtRest();
    return {};
}

engine::Task GachaResultGetCharacterPhasePresenter::ViewDidDisplay() {
    if (initialized_ &&
        Vornex::LevelManager::BeforeStateName() !=
            std::string(ToString(LevelState::GachaResult10)) &&
        GetNode()->ActiveInHierarchy())
        StartCoroutine(Reveal(Self(this)));
    return {};
}

// Static and holding a Ref, since the presenter can go away during a wait; self is tested after
// each one before a field is touched.
engine::Task GachaResultGetCharacterPhasePresenter::Reveal(Self self) {
    auto character = self->resultCharacter.first;
    // Without its rows there is nothing to name: the view waits for a tap or the skip.
    auto state =
        CharacterReveal::Show(self->RevealViews(), character, self->resultCharacter.second);
    if (!state) co_return;
    const CharacterRarityType rarity = character->RarityId();
    self->animatorState_ = *state;
    Show(self->filterWhite.Get(), true);
    co_await engine::WaitForSeconds(RevealLength(rarity));
    if (!self) co_return;
    Show(self->filterWhite.Get(), false);
    co_await engine::WaitForSeconds(1.0);
    if (!self) co_return;
    // The tap area goes one second before the automatic end.
    Show(self->screenSkipButton.Get(), false);
    co_await engine::WaitForSeconds(1.0);
    if (!self || self->isSkip || self->handedBack_) co_return;
    // Set before the processor moves on, so that a tap or skip resuming later finds the view
    // already handed back.
    self->handedBack_ = true;
    if (auto* processor = self->gachaStateProcessor.Get()) processor->ChangeToNextState();
    Vornex::LevelManager::PopSubLevel();
}

engine::Task GachaResultGetCharacterPhasePresenter::WaitSkip(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->skipButton.Get());
    // The tap counts only if the button is still a tap target and no other ending came first.
    if (!self || !IsTapTarget(self->skipButton.Get()) || self->handedBack_) co_return;
    self->isSkip = true;
    self->handedBack_ = true;
    // Passes over the remaining character reveals, where the screen tap asks the processor for its
    // target state instead.
    if (auto* processor = self->gachaStateProcessor.Get()) processor->SkipAllGetCharacterState();
    OfferwallHelper::SetTrackEvent(CustomEventType::Gacha, CustomEventName::GachaSkipCount, "", 0);
    Vornex::LevelManager::PopSubLevel();
}

engine::Task GachaResultGetCharacterPhasePresenter::OnClickScreen() {
    return ScreenTap(Self(this));
}

engine::Task GachaResultGetCharacterPhasePresenter::ScreenTap(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->screenSkipButton.Get());
    if (!self || !IsTapTarget(self->screenSkipButton.Get()) || self->handedBack_) co_return;
    self->handedBack_ = true;
    Vornex::LevelManager::PopSubLevel();
    if (auto* processor = self->gachaStateProcessor.Get()) processor->SkipToTargetState();
}

}  // namespace Tarvik
