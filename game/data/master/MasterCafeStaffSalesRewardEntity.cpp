/*
 * Turns reward rows into item entries for display, picking the rows by ids read from a
 * comma-separated text.
 */
#include "game/data/master/MasterCafeStaffSalesRewardEntity.h"

#include <set>

#include "framework/ext/ExNumber.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterItemRepository.h"

namespace Tarvik {

std::optional<GetItemData> MasterCafeStaffSalesRewardEntity::CreateGetItemData() const {
    auto item = MasterItemRepository::FindById(itemId);
    if (!item) return std::nullopt;
    return GetItemData(*item, quantity);
}

std::vector<GetItemData> MasterCafeStaffSalesRewardRepository::CreateGetItemDataList(
    const std::string& rewardIdString) {
    // The set folds repeated ids, so "7,12,7" asks for two rows.
    std::set<std::int64_t> ids;
    std::size_t start = 0;
    while (start <= rewardIdString.size()) {
        auto comma = rewardIdString.find(',', start);
        auto end = comma == std::string::npos ? rewardIdString.size() : comma;
        // Empty pieces are skipped rather than read as 0: "3,,7" gives 3 and 7.
        if (end > start)
            ids.insert(Vornex::ExNumber::ToLong(
                std::string_view(rewardIdString).substr(start, end - start), 0));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    std::vector<GetItemData> out;
    // Walking the table rather than the ids gives table order, and an id without a row adds
    // nothing.
    for (auto& row : EntityList()) {
        if (!ids.count(row->Id())) continue;
        if (auto data = row->CreateGetItemData()) out.push_back(std::move(*data));
    }
    return out;
}

}  // namespace Tarvik
