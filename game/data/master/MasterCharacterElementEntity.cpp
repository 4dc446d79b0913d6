/*
 * Maps an element value to its icon asset name and loads that icon.
 */
#include "game/data/master/MasterCharacterElementEntity.h"

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCharacterElementRepository.h"

namespace Tarvik {

// The name is built from a plain number, so it can be asked for without a row: 3 gives
// co_element_icon_03, while 0 and negative values share co_element_icon_9998.
std::string MasterCharacterElementEntity::ElementIconAssetName(std::int64_t elementValue) {
    return "co_element_icon_" +
           (elementValue <= 0 ? std::string("9998") : MasterAssets::Padded(elementValue, 2));
}

std::shared_ptr<engine::Texture2D> MasterCharacterElementEntity::ElementIconSprite() const {
    return MasterAssets::Load<engine::Texture2D>(ElementIconAssetName(static_cast<int>(elementId)),
                                                 std::string());
}

std::vector<CharacterElementType> MasterCharacterElementRepository::GetElementTypeList(
    std::int64_t characterId) {
    std::vector<CharacterElementType> out;
    for (auto& row : EntityList())
        if (row->CharacterId() == characterId) out.push_back(row->ElementId());
    return out;
}

}  // namespace Tarvik
