// A row of the master Item table: an item the game knows: its name, category, holding limit and
// icon.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/ItemCategoryType.h"
#include "game/shell/core/enums/ShorteningSalesType.h"

#define TARVIK_MASTER_ITEM_COLUMNS(COL, DATE)                               \
    COL(std::optional<std::string>, identificationName, IdentificationName) \
    COL(std::optional<std::string>, name, Name)                             \
    COL(std::optional<std::string>, description, Description)               \
    COL(::Tarvik::ItemCategoryType, categoryId, CategoryId)                 \
    COL(std::int32_t, typeId, TypeId)                                       \
    COL(std::int64_t, limitCount, LimitCount)

namespace Tarvik {

class MasterItemEntity final : public Vornex::EntityBase<MasterItemEntity> {
    TARVIK_MASTER_ROW(MasterItemEntity, TARVIK_MASTER_ITEM_COLUMNS, true)

    // The name, empty text when the row has none.
    std::string NameText() const { return name.value_or(""); }
    // The icon's asset name, "co_icon_item_{id}" with the id in plain decimal.
    std::string IconAssetName() const;
    // The icon from its bundle under that category; null when the bundle is not available.
    std::shared_ptr<engine::Texture2D> LoadIconSprite(AssetBundleCategoryType category) const;
    // The café's shortening kind of the three shortening items; 0 for any other item.
    ShorteningSalesType CafeSalesShorteningType() const;
};

}  // namespace Tarvik
