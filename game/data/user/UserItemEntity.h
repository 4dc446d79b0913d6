// What the player holds and has bought: items, item-shop and gem-shop counts, store purchases.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

class MasterItemEntity;

#define TARVIK_USER_ITEM_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                     \
    COL(std::int64_t, userId, UserId)            \
    COL(std::int64_t, itemId, ItemId)            \
    COL(std::int64_t, quantity, Quantity)        \
    KEY(bool, enable, true)

class UserItemEntity : public Vornex::EntityBase<UserItemEntity> {
    TARVIK_ROW_COLUMNS(UserItemEntity, TARVIK_USER_ITEM_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    std::shared_ptr<MasterItemEntity> MasterItem() const;
    bool IsHeld() const { return quantity > 0; }
    // In memory only.
    void SetQuantity(std::int64_t newQuantity) { quantity = newQuantity; }
};

#define TARVIK_USER_ITEM_SHOP_COLUMNS(KEY, COL, DATE)     \
    KEY(std::int64_t, id, 0)                              \
    COL(std::int64_t, userId, UserId)                     \
    COL(std::int32_t, itemShopId, ItemShopId)             \
    COL(std::int32_t, categoryId, CategoryId)             \
    COL(std::int32_t, purchaseQuantity, PurchaseQuantity) \
    DATE(endDate, EndDate)                                \
    KEY(bool, enable, true)

class UserItemShopEntity : public Vornex::EntityBase<UserItemShopEntity> {
    TARVIK_ROW_COLUMNS(UserItemShopEntity, TARVIK_USER_ITEM_SHOP_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_GEM_SHOP_COLUMNS(KEY, COL, DATE)      \
    KEY(std::int64_t, id, 0)                              \
    COL(std::int64_t, userId, UserId)                     \
    COL(std::int64_t, gemShopId, GemShopId)               \
    COL(std::int32_t, purchaseQuantity, PurchaseQuantity) \
    KEY(bool, enable, true)

class UserGemShopEntity : public Vornex::EntityBase<UserGemShopEntity> {
    TARVIK_ROW_COLUMNS(UserGemShopEntity, TARVIK_USER_GEM_SHOP_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_PURCHASE_COLUMNS(KEY, COL, DATE)                              \
    KEY(std::int64_t, id, 0)                                                      \
    COL(std::int64_t, userId, UserId)                                             \
    COL(std::int32_t, platform, Platform)                                         \
    COL(std::optional<std::string>, productId, ProductId)                         \
    COL(std::int64_t, gemShopId, GemShopId)                                       \
    COL(std::optional<std::string>, originalTransactionId, OriginalTransactionId) \
    COL(std::optional<std::string>, reciep, Reciep)                               \
    COL(std::optional<std::string>, signature, Signature)                         \
    COL(std::optional<std::string>, payload, Payload)                             \
    COL(std::int32_t, price, Price)                                               \
    KEY(bool, enable, true)

class UserPurchaseEntity : public Vornex::EntityBase<UserPurchaseEntity> {
    TARVIK_ROW_COLUMNS(UserPurchaseEntity, TARVIK_USER_PURCHASE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

}  // namespace Tarvik
