/*
 * Builds the shown name of a gem pack and lists the packs now on sale.
 */
#include "game/data/master/MasterGemShopEntity.h"

#include "framework/ext/CompositeFormat.h"
#include "game/data/master/MasterGemShopRepository.h"

namespace Tarvik {

std::string MasterGemShopEntity::ProductName() const {
    const auto& text = name.value_or("");
    try {
        // With 100 paid and 20 free gems, "{0}+{1}" becomes "100+20". The catch below keeps a
        // badly written name from breaking the caller.
        return Vornex::CompositeFormat::Format(text, paidGemQuantity, freeGemQuantity);
    } catch (const std::exception&) {
        return text;
    }
}

std::optional<MasterGemShopRepository::RowList> MasterGemShopRepository::CurrentGemShopList() {
    auto now = Vornex::ServerTime::Now();
    return FindAllBy([&now](const MasterGemShopEntity& row) { return row.InWindowAt(now); });
}

}  // namespace Tarvik
