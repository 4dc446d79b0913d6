/*
 * Picks a sprite name by trying sources in order, from the downloaded picture down to the icon.
 */
#include "game/shell/ui/views/CharacterFigure.h"

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

std::string CharacterFigure::BuiltInPath(std::int64_t characterId) {
    return "Chara/chr_image_" + MasterAssets::Padded(characterId, 6);
}

std::string CharacterFigure::SpriteName(const MasterCharacterEntity& character) {
    const std::string icon = "Icon/chara_" + std::to_string(character.Id());
    if (auto own = character.LoadCharacterImageSprite(AssetBundleCategoryType::Gacha))
        return UnitIcons::DrawnSpriteName(own, icon);
    const std::string builtIn = BuiltInPath(character.Id());
    // The load only tests that the texture exists; the path is what is returned. The icon below is
    // the last resort and is not tested.
    if (MasterAssets::LoadBuiltIn<engine::Texture2D>(builtIn)) return builtIn;
    return icon;
}

}  // namespace Tarvik
