// A row of the master HomeBanner table: a banner of the home screen, its window and what a tap
// opens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/data/master/MasterWindow.h"
#include "game/shell/core/enums/HomeBannerLevelType.h"

#define TARVIK_MASTER_HOME_BANNER_COLUMNS(COL, DATE)             \
    COL(std::optional<std::string>, imageName, ImageName)        \
    COL(::Tarvik::HomeBannerLevelType, levelTypeId, LevelTypeId) \
    COL(std::int32_t, showMasterId, ShowMasterId)                \
    COL(std::int32_t, priority, Priority)                        \
    DATE(startDate, StartDate)                                   \
    DATE(endDate, EndDate)                                       \
    COL(std::optional<std::string>, url, Url)

namespace Tarvik {

class MasterHomeBannerEntity final : public Vornex::EntityBase<MasterHomeBannerEntity> {
    TARVIK_MASTER_ROW(MasterHomeBannerEntity, TARVIK_MASTER_HOME_BANNER_COLUMNS, true)

    // The picture named by imageName; null when the bundle or the asset is missing.
    std::shared_ptr<engine::Texture2D> LoadBannerSprite() const;

    TARVIK_MASTER_WINDOW(WindowBound::Exclusive, WindowBound::Exclusive)
};

}  // namespace Tarvik
