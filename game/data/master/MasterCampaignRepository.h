// The master table of Campaign rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCampaignEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCampaignRepository final
    : public MasterRepositoryBase<MasterCampaignEntity, MasterCampaignRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CAMPAIGN_COLUMNS)

    // Each list reads the server clock once.
    static RowList FindAllEnableCampaignList();
    static bool EnableDoubleExp();
    static bool EnableDHarfStamina();
    static std::optional<RowList> FindAllEnableCampaignByQuestTypeIdAndTypeId(
        QuestType questTypeId, CampaingType campaignType);
    static bool EnableDoubleExpByQuestTypeId(QuestType questType);
    static bool EnableHarfStaminaByQuestTypeId(QuestType questType);
};

}  // namespace Tarvik
