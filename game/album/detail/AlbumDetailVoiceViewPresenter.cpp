/*
 * Lists a character's voices by cloning one template cell into the scroll content for each listed
 * voice. Every clone keeps its voice row and runs its own button loop, which waits for a click and
 * then plays the row's file through the sound manager. ListedVoices alone decides which rows
 * appear, and its result also decides whether the empty text is shown.
 */
#include "game/album/detail/AlbumDetailVoiceViewPresenter.h"

#include "framework/trigger/ExTrigger.h"
#include "game/album/detail/AlbumDetailTexts.h"
#include "game/data/master/MasterCharacterVoiceEntity.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

void AlbumVoiceCellPresenter::Initialize(std::shared_ptr<MasterCharacterVoiceEntity> voice) {
    SetFieldsFromSceneNodes();
    // Stored before the button loop is subscribed, since the click handler reads it. A null voice
    // gives an empty title and a button that plays nothing.
    voice_ = std::move(voice);
    Texts::Set(voiceTitleText, voice_ ? voice_->VoiceName() : std::optional<std::string>());
    SubscribeButtonLoop(&AlbumVoiceCellPresenter::OnClickPlayVoiceButton);
}

engine::Task AlbumVoiceCellPresenter::OnClickPlayVoiceButton() {
    // Taken before the wait because the cell may be destroyed during it. Afterwards it is tested
    // first, ahead of IsTapTarget and voice_, which both need a living cell.
    engine::Ref<AlbumVoiceCellPresenter> self(this);
    engine::Button* button = playVoiceButton.Get();
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    if (!self || !IsTapTarget(button) || !self->voice_) co_return;
    // A row without a file name has nothing to play.
    if (auto file = self->voice_->VoiceFileName(); file && !file->empty())
        SoundManager::PlayVoiceAndDownBGM(*file);
}

std::vector<std::shared_ptr<MasterCharacterVoiceEntity>>
AlbumDetailVoiceViewPresenter::ListedVoices(std::int64_t characterId) {
    std::vector<std::shared_ptr<MasterCharacterVoiceEntity>> listed;
    auto rows = MasterCharacterVoiceRepository::FindAllByCharacterId(characterId);
    // No rows at all gives an empty list, which the view treats like a character whose voices were
    // all left out.
    if (!rows) return listed;
    for (auto& row : *rows) {
        const VoiceCategoryType category = row->VoiceCategoryType();
        if (category == VoiceCategoryType::ArenaStart ||
            category == VoiceCategoryType::ArenaVictory ||
            category == VoiceCategoryType::ArenaDefeat)
            continue;
        listed.push_back(row);
    }
    return listed;
}

void AlbumDetailVoiceViewPresenter::Initialize(
    const std::shared_ptr<UserCharacterGroupEntity>& group) {
    SetFieldsFromSceneNodes();
    AlbumVoiceCellPresenter* cell = albumVoiceCellPresenter.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    const auto voices = group ? ListedVoices(group->CharacterId())
                              : std::vector<std::shared_ptr<MasterCharacterVoiceEntity>>{};
    // Set before the check below, so the message is right even when the layout lacks the template
    // cell or the scroll content.
    Texts::Show(emptyText, voices.empty());
    if (!cell || !content) return;
    // The template itself must not show as a row. Copies are made from it while it is inactive, so
    // each one is switched on before it is initialised.
    cell->GetNode()->SetActive(false);
    for (const auto& voice : voices) {
        AlbumVoiceCellPresenter* copy = engine::Instantiate(cell, content->GetNode());
        copy->GetNode()->SetActive(true);
        copy->Initialize(voice);
        cells_.emplace_back(copy);
    }
}

}  // namespace Tarvik
