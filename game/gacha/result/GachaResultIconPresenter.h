// One drawn character in the result list: its icon, class, rarity and the new mark.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/gacha/GachaCellTapPresenter.h"

namespace Tarvik {

class GachaResultIconPresenter : public GachaCellTapPresenter {
    ENGINE_COMPONENT(GachaResultIconPresenter)
public:
    engine::Ref<engine::Button> characterIconButton;
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<engine::Image> classIcon;
    engine::Ref<engine::Node> newIcon;
    engine::Ref<engine::Image> rarityIcon;

    VORNEX_PRESENTER_FIELDS(GachaResultIconPresenter, characterIconButton, characterIcon, classIcon,
                            newIcon, rarityIcon)

public:
    void Initialize(const MasterCharacterEntity& masterCharacter, bool isNew);

    std::int64_t CharacterId() const { return characterId_; }
    bool IsNew() const { return isNew_; }
    // From now on a tap of the icon opens the character's talk.
    void OfferTalk();

protected:
    engine::Button* TapButton() const override { return characterIconButton.Get(); }
    engine::Task OnTap() override;

private:
    std::int64_t characterId_ = 0;
    bool isNew_ = false;
};

}  // namespace Tarvik
