// Counted player actions and account facts as analytics events, labelled from master rows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarvik {

class MasterCafeStaffSalesPlaceEntity;

// Every operation sends nothing when its master row (or a stage's chapter) is missing.
class OfferwallUtility {
public:
    OfferwallUtility() = delete;

    static void SetQuestBattleStartCountEvent(std::int64_t stageId);
    static void SetBattleContinueCountEvent(std::int64_t stageId);
    static void SetBattleClearCountEvent(std::int64_t stageId);
    // One event per user character in order, up to the first without a group or master row;
    // nothing for an empty list.
    static void SetStrengthenEvent(const std::vector<std::int64_t>& userCharacterIds);
    static void SetForgeEvent(std::int64_t userCharacterId);
    static void SetStrengthenPlayerAbilityCountEvent(std::int32_t playerAbilityId);
    // Looks nothing up: "1時間", "3時間" or "6時間" for the types 1, 2 and 3.
    static void SetCafeSalesShortenCountEvent(std::int32_t shorteningSalesType);
    // The row's kind by name, then the row's name (with "_<id>" for gachas and offers).
    static void SetDrawGachaCountEvent(std::int64_t gachaId);
    static void SetCafeSalesCountEvent(std::int64_t salesPlaceId);
    // A broken-off outing, after StopSales succeeded: the place's kind by name and its name.
    // The caller hands the place row it read before the stop; none sends nothing.
    static void SetCafeSalseCancelCountEvent(
        const std::shared_ptr<const MasterCafeStaffSalesPlaceEntity>& place);
    static void SetShopBuyCountEvent(std::int64_t itemShopId);
    // The account row's total login count; nothing without an account row.
    static void SetTotalLoginEvent();
    // The symbol item's name; nothing for an id the item table lacks.
    static void SetSymbolEvent(std::int64_t symbol);
    // The character's weapon name; nothing for an id the character table lacks.
    static void SetFavoriteCharacterEvent(std::int64_t favoriteCharaId);
};

}  // namespace Tarvik
