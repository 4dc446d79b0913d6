// The compiled template code of user tables, group 6 of 11 (Item, ItemShop, GemShop, Purchase): see
// TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserItemRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserItemEntity, UserItemRepository)
TARVIK_USER_TABLE_INSTANCE(UserItemShopEntity, UserItemShopRepository)
TARVIK_USER_TABLE_INSTANCE(UserGemShopEntity, UserGemShopRepository)
TARVIK_USER_TABLE_INSTANCE(UserPurchaseEntity, UserPurchaseRepository)
