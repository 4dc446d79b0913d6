// A row of the master Gacha table: one gacha banner: its kind, price, window and lobby order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/data/master/MasterWindow.h"
#include "game/shell/core/enums/GachaType.h"

#define TARVIK_MASTER_GACHA_COLUMNS(COL, DATE)                                  \
    COL(std::optional<std::string>, name, Name)                                 \
    COL(::Tarvik::GachaType, type, Type)                                        \
    COL(bool, isSingle, IsSingle)                                               \
    COL(bool, isFreeGem, IsFreeGem)                                             \
    COL(bool, isTicket, IsTicket)                                               \
    COL(bool, isOnce, IsOnce)                                                   \
    COL(std::int32_t, gachaRarityGroupId, GachaRarityGroupId)                   \
    COL(std::int32_t, tenConsecutiveRarityGroupId, TenConsecutiveRarityGroupId) \
    COL(std::int64_t, gachaRewardGroupId, GachaRewardGroupId)                   \
    COL(std::int32_t, requiredGem, RequiredGem)                                 \
    COL(std::int64_t, bonusItemId, BonusItemId)                                 \
    COL(std::int32_t, bonusItemQuantity, BonusItemQuantity)                     \
    DATE(startDate, StartDate)                                                  \
    DATE(endDate, EndDate)                                                      \
    COL(std::int32_t, priority, Priority)                                       \
    COL(bool, isDisplayTime, IsDisplayTime)

namespace Tarvik {

class MasterGachaEntity final : public Vornex::EntityBase<MasterGachaEntity> {
    TARVIK_MASTER_ROW(MasterGachaEntity, TARVIK_MASTER_GACHA_COLUMNS, true)

    // From startDate inclusive to endDate exclusive; a step-up gacha closes once the player's
    // step count reaches its last step.
    bool IsOpen() const { return IsOpenAt(::Vornex::ServerTime::Now()); }
    bool IsOpenAt(const Vornex::DateTime& now) const;
    // A once-only gacha the player has drawn.
    bool IsLimitReached() const;
    // Free gems may not pay; an Extra gacha (drawn with tickets) never counts.
    bool IsPaidGemOnly() const { return !isFreeGem && type != GachaType::Extra; }
    std::string GetGachaDetailUrl() const;
    std::shared_ptr<engine::Texture2D> LoadBannerSprite() const;
    std::shared_ptr<engine::Texture2D> LoadBackgroundSprite() const;

    TARVIK_MASTER_WINDOW(WindowBound::Inclusive, WindowBound::Exclusive)
};

}  // namespace Tarvik
