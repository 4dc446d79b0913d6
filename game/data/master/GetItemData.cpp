/*
 * Joins title and quantity: "Potion" and 3 give "Potion × 3".
 */
#include "game/data/master/GetItemData.h"

#include "framework/ext/ExString.h"

namespace Tarvik {

std::string GetItemData::TitleAndQuantity() const {
    return Vornex::ExString::Format("{0} \u00D7 {1}", title_, quantity_);
}

}  // namespace Tarvik
