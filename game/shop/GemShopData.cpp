/*
 * Joins a store product to its master row and the player's purchase count, and derives the texts
 * and limits the gem shop shows. The constructor finds the row through the number inside the
 * product id. Without a row the getters fall back to 0, an empty string or false, so such a pack
 * is outside its sale period and GemPurchase refuses it. The purchase count is read once at
 * construction, while gem holdings and server time are read on each call.
 */
#include "game/shop/GemShopData.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "framework/ext/ExString.h"
#include "framework/time/ServerTime.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

namespace {

constexpr std::int64_t kPaidGemItem = 90102;

}  // namespace

// Splits the id at its dots and reads the sixth part. "a.b.c.d.e.12" gives 12; "a.b.c" has too few
// parts and gives 0.
std::int64_t GemShopData::GemShopIdOfProduct(const std::string& productId) {
    std::vector<std::string_view> parts;
    std::string_view rest(productId);
    for (;;) {
        auto dot = rest.find('.');
        parts.push_back(rest.substr(0, dot));
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (parts.size() < 6) return 0;
    std::string_view part = parts[5];
    std::int64_t id = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    // The number must fill the whole part: "12x" stops before the end and gives 0, as do an empty
    // part and a value too large for 64 bits.
    if (error != std::errc() || end != part.data() + part.size()) return 0;
    return id;
}

GemShopData::GemShopData(const engine::Product& product) : productId_(product.definitionId) {
    masterGemShop_ = MasterGemShopRepository::FindById(GemShopIdOfProduct(productId_));
    if (masterGemShop_)
        if (auto bought = UserGemShopRepository::FindByGemShopId(masterGemShop_->Id()))
            boughtCount_ = bought->PurchaseQuantity();
}

std::int64_t GemShopData::GemShopId() const {
    return masterGemShop_ ? masterGemShop_->Id() : 0;
}
std::string GemShopData::ProductName() const {
    return masterGemShop_ ? masterGemShop_->ProductName() : std::string();
}
std::int32_t GemShopData::FreeGemQuantity() const {
    return masterGemShop_ ? masterGemShop_->FreeGemQuantity() : 0;
}
std::int32_t GemShopData::PaidGemQuantity() const {
    return masterGemShop_ ? masterGemShop_->PaidGemQuantity() : 0;
}
std::int32_t GemShopData::Price() const {
    return masterGemShop_ ? masterGemShop_->Price() : 0;
}
std::string GemShopData::PriceToString() const {
    return "￥" + Vornex::ExString::WithComma(Price());
}
std::int32_t GemShopData::MaximumBuyableCount() const {
    return masterGemShop_ ? masterGemShop_->PurchaseQuantityLimitCount() : 0;
}
std::int32_t GemShopData::BuyableCount() const {
    // Clamped at zero: a limit of 3 with 5 purchases gives 0, not -2. A pack without a limit gives
    // 0 too, so ask BuyableCountLimitEnabled before reading this as sold out.
    const std::int32_t left = MaximumBuyableCount() - boughtCount_;
    return left > 0 ? left : 0;
}
std::string GemShopData::BuyableCountToString() const {
    return "あと" + std::to_string(BuyableCount()) + "回";
}
bool GemShopData::IsDisplayTime() const {
    return masterGemShop_ && masterGemShop_->IsDisplayTime();
}
bool GemShopData::IsWithinSalePeriod() const {
    return masterGemShop_ && masterGemShop_->IsWithinSalePeriod();
}

bool GemShopData::BuyableGemByUserGem() const {
    // Without the paid-gem item's row nothing caps the holding.
    auto item = MasterItemRepository::FindById(kPaidGemItem);
    if (!item) return true;
    // Reaching the limit exactly is allowed: with a limit of 1000, holding 900 permits a pack of
    // 100 but not one of 101.
    return UserItemRepository::TotalGem() + TotalGemQuantity() <= item->LimitCount();
}

std::string GemShopData::GetBuyableLeftTimeToString() const {
    if (!masterGemShop_) return {};
    return LeftTimeToString(masterGemShop_->EndDate(), Vornex::ServerTime::Now());
}

std::string GemShopData::LeftTimeToString(const Vornex::DateTime& end,
                                          const Vornex::DateTime& now) {
    const std::int64_t ticks = end.TicksSince(now);
    const std::int64_t perMinute = 60 * Vornex::DateTime::kTicksPerSecond;
    // Whole-number division drops the remainder, so only the largest unit is shown: 1 day 5 hours
    // reads "あと1日", 5 hours 40 minutes "あと5時間" and 7 minutes "あと07分".
    const std::int64_t days = ticks / (24 * 60 * perMinute);
    if (days != 0) return "あと" + std::to_string(days) + "日";
    const std::int64_t hours = ticks / (60 * perMinute) % 24;
    if (hours == 0) {
        const std::int64_t minutes = std::llabs(ticks / perMinute % 60);
        return "あと" + Vornex::ExString::Format("{0:00}", minutes) + "分";
    }
    return "あと" + std::to_string(std::llabs(hours)) + "時間";
}

}  // namespace Tarvik
