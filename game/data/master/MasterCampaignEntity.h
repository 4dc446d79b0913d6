// A row of the master campaigns: a time-limited stamina or experience bonus of a quest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ext/DateTime.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/CampaingType.h"
#include "game/shell/core/enums/QuestType.h"

#define TARVIK_MASTER_CAMPAIGN_COLUMNS(COL, DATE)      \
    COL(::Tarvik::QuestType, questTypeId, QuestTypeId) \
    COL(::Tarvik::CampaingType, typeId, TypeId)        \
    DATE(startDate, StartDate)                         \
    DATE(endDate, EndDate)

namespace Tarvik {

class MasterCampaignEntity final : public Vornex::EntityBase<MasterCampaignEntity> {
    TARVIK_MASTER_ROW(MasterCampaignEntity, TARVIK_MASTER_CAMPAIGN_COLUMNS, true)

    // Strictly between both bounds on one reading of the server clock; a bound that is no
    // date keeps the campaign off.
    bool EnableCampign() const;
    bool EnableCampignAt(const Vornex::DateTime& now) const;
};

}  // namespace Tarvik
