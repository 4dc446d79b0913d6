// The voice tab of the unit detail screen: a list of the character's voices, each with a play
// button; and its cell.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class MasterCharacterVoiceEntity;
class UserCharacterGroupEntity;

class AlbumVoiceCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumVoiceCellPresenter)
public:
    engine::Ref<engine::Text> voiceTitleText;
    engine::Ref<engine::Button> playVoiceButton;
    engine::Ref<engine::Node> grayout;

    // Shows the voice's name; its button plays the voice with the music lowered.
    void Initialize(std::shared_ptr<MasterCharacterVoiceEntity> voice);
    const std::shared_ptr<MasterCharacterVoiceEntity>& Voice() const { return voice_; }

    VORNEX_PRESENTER_FIELDS(AlbumVoiceCellPresenter, voiceTitleText, playVoiceButton, grayout)

private:
    engine::Task OnClickPlayVoiceButton();
    std::shared_ptr<MasterCharacterVoiceEntity> voice_;
};

class AlbumDetailVoiceViewPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumDetailVoiceViewPresenter)
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<AlbumVoiceCellPresenter> albumVoiceCellPresenter;
    // Shown when the character has no voice to list.
    engine::Ref<engine::Node> emptyText;

    // A cell per voice of the character in table order, the arena's voices left out.
    void Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group);
    // The voices a character's list shows.
    static std::vector<std::shared_ptr<MasterCharacterVoiceEntity>> ListedVoices(
        std::int64_t characterId);
    const std::vector<engine::Ref<AlbumVoiceCellPresenter>>& Cells() const { return cells_; }

    VORNEX_PRESENTER_FIELDS(AlbumDetailVoiceViewPresenter, scrollRect, albumVoiceCellPresenter,
                            emptyText)
    VORNEX_OPTIONAL_FIELDS(AlbumDetailVoiceViewPresenter, emptyText)

private:
    std::vector<engine::Ref<AlbumVoiceCellPresenter>> cells_;
};

}  // namespace Tarvik
