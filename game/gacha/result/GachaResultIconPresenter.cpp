#include "game/gacha/result/GachaResultIconPresenter.h"

#include <algorithm>
#include <string>

namespace Tarvik {

void GachaResultIconPresenter::Initialize(const MasterCharacterEntity& masterCharacter,
                                          bool isNew) {
    SetFieldsFromSceneNodes();
    characterId_ = masterCharacter.Id();
    isNew_ = isNew;
    if (characterIcon) characterIcon->SetSprite("Icon/chara_" + std::to_string(characterId_));
    if (classIcon)
        classIcon->SetSprite(masterCharacter.IsUnit() ? "Kit/icon_unit" : "Kit/icon_spell");
    const int rarity = std::clamp(static_cast<int>(masterCharacter.RarityId()), 1, 5);
    if (rarityIcon) rarityIcon->SetSprite("Kit/frame_rarity_" + std::to_string(rarity));
    if (newIcon) newIcon->SetActive(isNew);
}

}  // namespace Tarvik
