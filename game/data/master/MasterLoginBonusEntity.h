// A row of the master LoginBonus table: a login bonus campaign and its background.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/LoginBonusCategoryType.h"

#define TARVIK_MASTER_LOGIN_BONUS_COLUMNS(COL, DATE)              \
    COL(std::optional<std::string>, name, Name)                   \
    COL(::Tarvik::LoginBonusCategoryType, categoryId, CategoryId) \
    DATE(startDate, StartDate)                                    \
    DATE(endDate, EndDate)

namespace Tarvik {

class MasterLoginBonusEntity final : public Vornex::EntityBase<MasterLoginBonusEntity> {
    TARVIK_MASTER_ROW(MasterLoginBonusEntity, TARVIK_MASTER_LOGIN_BONUS_COLUMNS, true)

    // "loginbonus_{id}" with at least two digits; null when the bundle is not available.
    std::shared_ptr<engine::Texture2D> LoadBackgroundSprite() const;
};

}  // namespace Tarvik
