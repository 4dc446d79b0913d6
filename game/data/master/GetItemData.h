// One row of the item-get pop-up: an icon, a name and a quantity, shown as "{name} × {quantity}".
#pragma once

#include <string>

#include "game/data/master/MasterItemEntity.h"

namespace Tarvik {

class GetItemData {
public:
    // itemImage is the icon's sprite name.
    GetItemData(std::string itemImage, std::string title, int quantity)
        : itemImage_(std::move(itemImage)), title_(std::move(title)), quantity_(quantity) {}
    // The item's icon and name.
    GetItemData(const MasterItemEntity& item, int quantity)
        : GetItemData(item.IconAssetName(), item.NameText(), quantity) {}

    const std::string& ItemImage() const { return itemImage_; }
    const std::string& Title() const { return title_; }
    int Quantity() const { return quantity_; }
    // The title, a space, U+00D7, a space and the quantity in plain decimal.
    std::string TitleAndQuantity() const;

private:
    std::string itemImage_;
    std::string title_;
    int quantity_;
};

}  // namespace Tarvik
