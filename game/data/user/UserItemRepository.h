// The tables of held items, item-shop and gem-shop purchase counts and store purchases.
#pragma once

#include <optional>
#include <string>

#include "game/data/user/UserItemEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

// Item ids carry their family in their range (low bound included, high bound excluded).
class UserItemRepository : public UserRepositoryBase<UserItemEntity, UserItemRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_ITEM_COLUMNS)

    // The first row of that item id, or null. The fixed-id lookups below match on itemId.
    static EntityPtr FindByItemType(std::int64_t itemType);
    static EntityPtr FindExperience() { return FindByItemType(80101); }
    static EntityPtr FindFreeGem() { return FindByItemType(90101); }
    static EntityPtr FindPaidGem() { return FindByItemType(90102); }
    static EntityPtr FindGachaTicketUnit() { return FindByItemType(30201); }
    static EntityPtr FindGachaTicketFamiliar() { return FindByItemType(30203); }

    static std::int64_t PaidGemQuantity();
    static std::int64_t FreeGemQuantity();
    static std::int64_t TotalGem() { return PaidGemQuantity() + FreeGemQuantity(); }
    static bool IsHeldTotalGem() { return TotalGem() > 0; }
    static std::int64_t GetGachaTicketUnitCount();
    static std::int64_t GetGachaTicketFamiliarCount();
    static std::int64_t GetAllPlayerAbilityFragmentCount();
    static std::string FreeGemToString();
    static std::string PaidGemToString();

    // Empty lists when nothing matches.
    static RowList FindAllUseItem();
    static RowList FindAllUseItemSortedById();
    static RowList FindAllForgeItem();
    static RowList FindAllForgeItemSortedById();
    static RowList FindAllPlayerAbilityFragment();
    static RowList FindAllSymbol();
    // By the master item's category; null when none (rows without a master item are skipped).
    static std::optional<RowList> FindAllSpell();
    static std::optional<RowList> FindAllDress();

    // The experience pool in memory only; nothing without a pool row.
    static void UpdateExperience(std::int64_t newQuantity);
    static std::string PurchasedConfirmMessage(std::int64_t beforePaidGem,
                                               std::int64_t beforeFreeGem,
                                               std::int64_t afterPaidGem,
                                               std::int64_t afterFreeGem);
};

class UserItemShopRepository
    : public UserRepositoryBase<UserItemShopEntity, UserItemShopRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_ITEM_SHOP_COLUMNS)
    // The purchases of an item-shop offer (the argument is the offer id).
    static std::int32_t GetPurchasedQty(std::int32_t itemId);
};

class UserGemShopRepository : public UserRepositoryBase<UserGemShopEntity, UserGemShopRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_GEM_SHOP_COLUMNS)
};

class UserPurchaseRepository
    : public UserRepositoryBase<UserPurchaseEntity, UserPurchaseRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_PURCHASE_COLUMNS)
    static std::int32_t GetTotalPrice();
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserItemEntity, UserItemRepository)
TARVIK_USER_TABLE_EXTERN(UserItemShopEntity, UserItemShopRepository)
TARVIK_USER_TABLE_EXTERN(UserGemShopEntity, UserGemShopRepository)
TARVIK_USER_TABLE_EXTERN(UserPurchaseEntity, UserPurchaseRepository)
