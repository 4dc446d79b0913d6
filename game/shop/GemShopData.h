// One gem pack as the gem shop shows it: the store product, its master row and the player's
// purchases of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/store/Product.h"
#include "framework/ext/DateTime.h"

namespace Tarvik {

class MasterGemShopEntity;

class GemShopData {
public:
    // The row is the one named by the sixth '.'-part of the product id (0 when no number).
    explicit GemShopData(const engine::Product& product);
    // The gem shop row of a product id's sixth '.'-part; 0 when there is none or no number.
    static std::int64_t GemShopIdOfProduct(const std::string& productId);

    bool HasRow() const { return masterGemShop_ != nullptr; }
    const std::string& ProductId() const { return productId_; }
    std::int64_t GemShopId() const;
    std::string ProductName() const;
    std::int32_t FreeGemQuantity() const;
    std::int32_t PaidGemQuantity() const;
    std::int64_t TotalGemQuantity() const {
        return std::int64_t{FreeGemQuantity()} + PaidGemQuantity();
    }
    std::int32_t Price() const;
    // "￥" and the price with thousands separators.
    std::string PriceToString() const;
    bool BuyableCountLimitEnabled() const { return MaximumBuyableCount() > 0; }
    std::int32_t MaximumBuyableCount() const;
    std::int32_t BoughtCount() const { return boughtCount_; }
    std::int32_t BuyableCount() const;
    bool IsShow() const { return !BuyableCountLimitEnabled() || BuyableCount() > 0; }
    std::string BuyableCountToString() const;
    bool IsDisplayTime() const;
    bool IsWithinSalePeriod() const;
    // Held gems plus this pack stay within the paid-gem item's limit.
    bool BuyableGemByUserGem() const;
    // "あとN日", "あとN時間" or "あとNN分" until the row's end.
    std::string GetBuyableLeftTimeToString() const;
    static std::string LeftTimeToString(const Vornex::DateTime& end, const Vornex::DateTime& now);

private:
    std::shared_ptr<const MasterGemShopEntity> masterGemShop_;
    std::string productId_;
    std::int32_t boughtCount_ = 0;
};

}  // namespace Tarvik
