#include "game/home/present/HomePresentboxFirstTimePresenter.h"

#include "engine/core/Log.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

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
    if (characterSpriteRenderer) characterSpriteRenderer->GetNode()->SetActive(false);
    if (familiarImage) familiarImage->GetNode()->SetActive(false);
    if (newIcon) newIcon->GetNode()->SetActive(false);
    return {};
}

engine::Task HomePresentboxFirstTimePresenter::ViewWillActive() {
    Bind();
    return {};
}

engine::Task HomePresentboxFirstTimePresenter::ViewDidDisplay() {
    StartCoroutine(ExecuteGachaAnimation(engine::Ref<HomePresentboxFirstTimePresenter>(this)));
    return {};
}

std::string HomePresentboxFirstTimePresenter::GetAnimatorStateName(CharacterRarityType rarity) {
    switch (rarity) {
        case CharacterRarityType::Rare:
            return "in_rare";
        case CharacterRarityType::SuperRare:
            return "in_super";
        case CharacterRarityType::UltraRare:
            return "in_ultra";
        default:
            return "in_ex";
    }
}

void HomePresentboxFirstTimePresenter::PlayGachaAnimationSE(CharacterRarityType rarity) {
    SoundNameEnum sound;
    switch (rarity) {
        case CharacterRarityType::Ex:
        case CharacterRarityType::Rare:
            sound = SoundNameEnum::SeGacha003;
            break;
        case CharacterRarityType::SuperRare:
            sound = SoundNameEnum::SeGacha004;
            break;
        case CharacterRarityType::UltraRare:
            sound = SoundNameEnum::SeGacha005;
            break;
        default:
            return;
    }
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

void HomePresentboxFirstTimePresenter::Complete() {
    if (completed_) return;
    completed_ = true;
    if (onComplete) onComplete();
}

engine::Task HomePresentboxFirstTimePresenter::ExecuteGachaAnimation(
    engine::Ref<HomePresentboxFirstTimePresenter> self) {
    if (!self) co_return;
    self->currentMasterCharacter = self->resultCharacter;
    const auto character = self->currentMasterCharacter;
    auto category =
        character ? MasterCharacterCategoryRepository::FindById(character->CharacterCategoryId())
                  : nullptr;
    // Without its rows there is nothing to reveal; the sequence goes on rather than stay here.
    if (!character || !category) {
        engine::Log::Warning("present box: a reveal without its character rows is skipped");
        self->Complete();
        co_return;
    }
    if (auto* text = self->characterNameText.Get()) text->SetText(category->Name().value_or(""));
    if (auto* text = self->weaponNameText.Get()) text->SetText(character->Name().value_or(""));
    const std::string icon = "Icon/chara_" + std::to_string(character->Id());
    if (auto* image = self->characterSpriteRenderer.Get()) {
        image->GetNode()->SetActive(character->IsUnit());
        if (character->IsUnit()) image->SetSprite(icon);
    }
    if (auto* image = self->familiarImage.Get()) {
        image->GetNode()->SetActive(!character->IsUnit());
        if (!character->IsUnit()) image->SetSprite(icon);
    }
    if (auto* image = self->newIcon.Get()) image->GetNode()->SetActive(true);
    self->playedState_ = GetAnimatorStateName(character->RarityId());
    PlayGachaAnimationSE(character->RarityId());
    co_await engine::WaitForSeconds(kRevealSeconds);
    if (!self) co_return;
    co_await engine::WaitForSeconds(kHoldSeconds);
    if (self) self->Complete();
}

}  // namespace Tarvik
