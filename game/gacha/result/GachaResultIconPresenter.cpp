/*
 * Fills one character's icon and, on the final list, opens that character's talk. Initialize sets
 * the pictures and leaves the button off; OfferTalk must follow before a tap has any effect.
 */
#include "game/gacha/result/GachaResultIconPresenter.h"

#include <algorithm>
#include <string>

#include "game/data/master/MasterCharacterRepository.h"
#include "game/gacha/result/GachaResultTalkPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void GachaResultIconPresenter::Initialize(const MasterCharacterEntity& masterCharacter,
                                          bool isNew) {
    SetFieldsFromSceneNodes();
    characterId_ = masterCharacter.Id();
    isNew_ = isNew;
    if (characterIcon) characterIcon->SetSprite("Icon/chara_" + std::to_string(characterId_));
    if (classIcon)
        classIcon->SetSprite(masterCharacter.IsUnit() ? "Kit/icon_unit" : "Kit/icon_spell");
    // Keeps the sprite name within frame_rarity_1 to frame_rarity_5: a rarity of 0 gives 1, a 7
    // gives 5.
    const int rarity = std::clamp(static_cast<int>(masterCharacter.RarityId()), 1, 5);
    if (rarityIcon) rarityIcon->SetSprite("Kit/frame_rarity_" + std::to_string(rarity));
    if (newIcon) newIcon->SetActive(isNew);
    // A picture until the final list offers the talk: no button a tap would not answer.
    if (characterIconButton) characterIconButton->SetEnabled(false);
}

void GachaResultIconPresenter::OfferTalk() {
    if (characterIconButton) characterIconButton->SetEnabled(true);
    ArmTap();
}

// Looks the character up again, since only its id is stored. If no row is found, neither the sound
// nor the talk starts.
engine::Task GachaResultIconPresenter::OnTap() {
    if (auto character = MasterCharacterRepository::FindById(characterId_)) {
        SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
        GachaResultTalkPresenter::Open(character);
    }
    return {};
}

}  // namespace Tarvik
