/*
 * Tells which campaigns are running by comparing their date window with the server clock. Both the
 * lists and the yes/no questions go through the row's EnableCampignAt, so the window rule lives in
 * one place. The general questions scan the table for a campaign type, while the quest versions
 * also match the quest type.
 */
#include "game/data/master/MasterCampaignEntity.h"

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterCampaignRepository.h"

namespace Tarvik {

bool MasterCampaignEntity::EnableCampign() const {
    return EnableCampignAt(Vornex::ServerTime::Now());
}

bool MasterCampaignEntity::EnableCampignAt(const Vornex::DateTime& now) const {
    // Both columns are checked as dates before StartDate() and EndDate() are compared, so a
    // malformed bound ends here as not running.
    if (!startDateCache_.IsDate(startDate) || !endDateCache_.IsDate(endDate)) return false;
    return StartDate() < now && now < EndDate();
}

MasterCampaignRepository::RowList MasterCampaignRepository::FindAllEnableCampaignList() {
    auto now = Vornex::ServerTime::Now();
    RowList out;
    for (auto& row : EntityList())
        if (row->EnableCampignAt(now)) out.push_back(row);
    return out;
}

namespace {
// Ignores the quest type and stops at the first running row.
bool AnyRunning(CampaingType type) {
    auto now = Vornex::ServerTime::Now();
    for (auto& row : MasterCampaignRepository::EntityList())
        if (row->TypeId() == type && row->EnableCampignAt(now)) return true;
    return false;
}
}  // namespace

bool MasterCampaignRepository::EnableDoubleExp() {
    return AnyRunning(CampaingType::DoubleExp);
}

bool MasterCampaignRepository::EnableDHarfStamina() {
    return AnyRunning(CampaingType::HalfConsumeStamina);
}

std::optional<MasterCampaignRepository::RowList>
MasterCampaignRepository::FindAllEnableCampaignByQuestTypeIdAndTypeId(QuestType questTypeId,
                                                                      CampaingType campaignType) {
    auto now = Vornex::ServerTime::Now();
    return FindAllBy([&](const MasterCampaignEntity& row) {
        return row.QuestTypeId() == questTypeId && row.TypeId() == campaignType &&
               row.EnableCampignAt(now);
    });
}

bool MasterCampaignRepository::EnableDoubleExpByQuestTypeId(QuestType questType) {
    // The list itself is dropped; the answer relies on FindAllBy giving no value, not an empty
    // list, when nothing matches.
    return FindAllEnableCampaignByQuestTypeIdAndTypeId(questType, CampaingType::DoubleExp)
        .has_value();
}

bool MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(QuestType questType) {
    return FindAllEnableCampaignByQuestTypeIdAndTypeId(questType, CampaingType::HalfConsumeStamina)
        .has_value();
}

}  // namespace Tarvik
