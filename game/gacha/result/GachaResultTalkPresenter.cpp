/*
 * Shows one character's picture, rarity frame, names and words on a pushed sub level, and pops
 * that level after a tap. Open registers a load hook that hands the character to Initialize, while
 * ViewDidLoad picks a character from the storage if Initialize has not run by then. Both routes
 * meet in Initialize, where a flag lets the first call through and turns later ones away.
 */
#include "game/gacha/result/GachaResultTalkPresenter.h"

#include <algorithm>

#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

// The hook is registered before the push, and its closure shares ownership of the character, which
// keeps it alive until the level has loaded.
void GachaResultTalkPresenter::Open(std::shared_ptr<MasterCharacterEntity> character) {
    auto& manager = Vornex::LevelManager::OnViewDidLoad([character](Vornex::LevelData& level) {
        auto* talk = level.FindPresenter<GachaResultTalkPresenter>();
        return talk ? talk->Initialize(character) : engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::GachaResultTalk), false);
}

std::string GachaResultTalkPresenter::TalkOf(const MasterCharacterEntity& character) {
    if (auto lines = MasterFirstTimeScenarioRepository::FindAllByCharacterId(character.Id())) {
        auto first = std::min_element(lines->begin(), lines->end(), [](auto& a, auto& b) {
            return a->ScenarioSentenceNumber() < b->ScenarioSentenceNumber();
        });
        if (first != lines->end() && (*first)->ScenarioSentence())
            return *(*first)->ScenarioSentence();
    }
    return character.Description().value_or("");
}

engine::Task GachaResultTalkPresenter::Initialize(
    std::shared_ptr<MasterCharacterEntity> character) {
    if (initialized_) return {};
    initialized_ = true;
    SetFieldsFromSceneNodes();
    character_ = std::move(character);
    // Without a character the fields stay as they are, but the tap below is still subscribed, so
    // the screen can be closed.
    if (character_) {
        auto category = character_->MasterCharacterCategory();
        if (characterImage)
            characterImage->SetSprite("Icon/chara_" + std::to_string(character_->Id()));
        // Keeps the sprite name within frame_rarity_1 to frame_rarity_5: an id of 0 becomes 1 and
        // an id of 7 becomes 5.
        const int rarity = std::clamp(static_cast<int>(character_->RarityId()), 1, 5);
        if (rarityImage) rarityImage->SetSprite("Kit/frame_rarity_" + std::to_string(rarity));
        // The category's name goes into the character field; the character's own name goes into
        // the weapon field below.
        if (characterNameText)
            characterNameText->SetText(category ? category->Name().value_or("") : "");
        if (weaponNameText) weaponNameText->SetText(character_->Name().value_or(""));
        if (talkText) talkText->SetText(TalkOf(*character_));
    }
    SubscribeButtonLoop(&GachaResultTalkPresenter::OnClickScreenButton);
    return {};
}

engine::Task GachaResultTalkPresenter::ViewDidLoad() {
    // Opened without its hook: the newest character of the storage.
    if (initialized_) return {};
    // The last row in FindAll's order that has a master entry wins, and rows without one are
    // passed over.
    std::shared_ptr<MasterCharacterEntity> newest;
    for (const auto& row : UserStorageRepository::FindAll())
        if (auto master = MasterCharacterRepository::FindById(row->CharacterId())) newest = master;
    return Initialize(newest);
}

engine::Task GachaResultTalkPresenter::OnClickScreenButton() {
    return Close(Self(this));
}

// Static with the reference as a parameter: the coroutine keeps its own reference and can test
// after the wait whether the view still exists.
engine::Task GachaResultTalkPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->screenButton.Get());
    if (!self || !IsTapTarget(self->screenButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
