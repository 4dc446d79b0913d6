// A row of the master CafeStaffSalesPlace table: a place the café idol goes out to, by kind of
// outing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/CafeStaffSalesType.h"

#define TARVIK_MASTER_CAFE_STAFF_SALES_PLACE_COLUMNS(COL, DATE) \
    COL(std::optional<std::string>, name, Name)                 \
    COL(std::optional<std::string>, description, Description)   \
    COL(::Tarvik::CafeStaffSalesType, typeId, TypeId)           \
    COL(std::int32_t, experience, Experience)                   \
    COL(std::int64_t, requiredStageId, RequiredStageId)         \
    COL(std::int32_t, maxWardCount, MaxWardCount)

namespace Tarvik {

class MasterCafeStaffSalesPlaceEntity final
    : public Vornex::EntityBase<MasterCafeStaffSalesPlaceEntity> {
    TARVIK_MASTER_ROW(MasterCafeStaffSalesPlaceEntity, TARVIK_MASTER_CAFE_STAFF_SALES_PLACE_COLUMNS,
                      true)

    // No stage required, or the player's record of it cleared.
    bool IsRelease() const;
    // The built-in resource path of the idol's working animation for this kind of outing.
    std::string IdleWorkingSkeletonDataPath() const;
    // That animation, loaded anew; null when the resource is missing.
    std::shared_ptr<const engine::SkeletonData> IdleWorkingSkeletonData() const;
};

}  // namespace Tarvik
