/*
 * Derives an item's icon name and its café shortening kind from the row's id alone, so neither
 * needs a column of its own; the icon loader builds on the name.
 */
#include "game/data/master/MasterItemEntity.h"

#include "engine/render/Texture2D.h"
#include "game/data/master/MasterAssets.h"
#include "game/shell/core/enums/ItemType.h"

namespace Tarvik {

std::string MasterItemEntity::IconAssetName() const {
    // Plain decimal, whatever the device's culture.
    return "co_icon_item_" + std::to_string(id);
}

std::shared_ptr<engine::Texture2D> MasterItemEntity::LoadIconSprite(
    AssetBundleCategoryType category) const {
    return MasterAssets::Load<engine::Texture2D>(IconAssetName(), category);
}

ShorteningSalesType MasterItemEntity::CafeSalesShorteningType() const {
    // Matches the row's id, not typeId or categoryId, against the ItemType values, so those values
    // must equal the ids in the master table. The cast 0 in the default case is what callers must
    // test for before using the result.
    switch (id) {
        case static_cast<std::int64_t>(ItemType::ShorteningSalesOne):
            return ShorteningSalesType::One;
        case static_cast<std::int64_t>(ItemType::ShorteningSalesThree):
            return ShorteningSalesType::Three;
        case static_cast<std::int64_t>(ItemType::ShorteningSalesSix):
            return ShorteningSalesType::Six;
        default:
            return static_cast<ShorteningSalesType>(0);
    }
}

}  // namespace Tarvik
