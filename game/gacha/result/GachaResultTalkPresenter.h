// "GachaResultTalk": a drawn character in full with its own words, opened from its icon on the
// draw's final list; a tap anywhere closes it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class GachaResultTalkPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaResultTalkPresenter)
public:
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Image> rarityImage;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::Text> talkText;
    engine::Ref<engine::Button> screenButton;

    VORNEX_PRESENTER_FIELDS(GachaResultTalkPresenter, characterImage, rarityImage,
                            characterNameText, weaponNameText, talkText, screenButton)

public:
    // Pushes the talk of that character over the current screen.
    static void Open(std::shared_ptr<MasterCharacterEntity> character);
    // The character's first words: its first first-time line, else its description.
    static std::string TalkOf(const MasterCharacterEntity& character);

    engine::Task Initialize(std::shared_ptr<MasterCharacterEntity> character);
    engine::Task ViewDidLoad() override;

    const std::shared_ptr<MasterCharacterEntity>& Character() const { return character_; }

private:
    using Self = engine::Ref<GachaResultTalkPresenter>;
    engine::Task OnClickScreenButton();
    static engine::Task Close(Self self);

    std::shared_ptr<MasterCharacterEntity> character_;
    bool initialized_ = false;
};

}  // namespace Tarvik
