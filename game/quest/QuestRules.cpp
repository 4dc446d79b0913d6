/*
 * Gathers the quest screens' calculations as static functions that keep no state of their own.
 * They read master and user rows through the repositories or take them as arguments, and hand back
 * numbers, label texts, icon paths or a yes or no, without changing any row. Missing rows are
 * treated as ordinary cases with a fixed answer. The functions for time take the current time as
 * an argument, so one caller can use the same moment for several labels.
 */
#include "game/quest/QuestRules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChapterEntity.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserPartyNormalEntity.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/core/enums/ItemType.h"
#include "game/shell/core/enums/ScenarioTyoe.h"

namespace Tarvik {

namespace {

constexpr const char* kLeft = "<size=13>あと</size>";
constexpr std::int64_t kTicksPerMinute = 60 * Vornex::DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

std::string Left(std::int64_t value, const char* unit) {
    return std::string(kLeft) + std::to_string(std::llabs(value)) + unit;
}

}  // namespace

std::int32_t QuestRules::ConsumeStamina(const MasterStageEntity& stage) {
    const std::int32_t cost = stage.ConsumeStamina();
    auto chapter = stage.MasterChapter();
    // The campaign is looked up by the chapter's quest type, hence the need for the chapter row. A
    // cost of 5 becomes 3 and a cost of 1 stays 1, so halving never makes a paid stage free.
    if (chapter && MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(chapter->QuestTypeId()))
        return HalvedStamina(cost);
    return cost;
}

std::string QuestRules::ProbabilityText(std::int32_t weight, std::int32_t sumWeight) {
    if (sumWeight == 0) return "(0%)";
    // Scaled to tenths of a percent before rounding: 1 of 16 gives 62.5, which rounds to 62 and
    // shows as "(6.2%)", while 3 of 16 gives 187.5, then 188 and "(18.8%)".
    const float p = static_cast<float>(weight) / static_cast<float>(sumWeight) * 1000.0f;
    const float r = std::nearbyint(p);  // the default rounding sends a half to the even side
    char text[32];
    // %g drops trailing zeros, so one half shows as "(50%)" and not "(50.0%)".
    std::snprintf(text, sizeof text, "(%g%%)", static_cast<double>(r * 0.1f));
    return text;
}

std::string QuestRules::RewardIcon(RelationType relation, std::int64_t masterId) {
    switch (relation) {
        case RelationType::Character:
            return "Icon/chara_" + std::to_string(masterId);
        case RelationType::Item:
            return "Icon/item_" + std::to_string(masterId);
        default:
            return "Kit/icon_album";
    }
}

std::string QuestRules::RemainingTimeToEnd(const Vornex::DateTime& end,
                                           const Vornex::DateTime& now) {
    // Divisions cut off the remainder and only the largest unit is shown: 1 day and 23 hours left
    // reads as 1 day, and 59 seconds left reads as 0 minutes.
    const std::int64_t ticks = end.TicksSince(now);
    const std::int64_t days = ticks / Vornex::DateTime::kTicksPerDay;
    const std::int64_t hours = ticks / kTicksPerHour % 24;
    const std::int64_t minutes = ticks / kTicksPerMinute % 60;
    // The comparisons take the span as it is, signed; only the number shown is absolute.
    if (days >= 1) return Left(days, "日");
    if (hours >= 1) return Left(hours, "時間");
    return Left(minutes, "分");
}

std::string QuestRules::RemainingTimeOfGameDay(const Vornex::DateTime& now) {
    Vornex::DateTime boundary =
        now.Date().AddTicks(MasterChapterEntity::kDayRolloverHour * kTicksPerHour);
    // Before the rollover hour today's boundary still lies ahead; at or after it the next one is
    // tomorrow's. With the rollover at 05:00, 04:30 leaves 30 minutes, 06:15 leaves 22 hours, and
    // exactly 05:00 leaves 24 hours, not 0.
    if (boundary <= now) boundary = boundary.AddDays(1);
    const std::int64_t ticks = boundary.TicksSince(now);
    const std::int64_t hours = ticks / kTicksPerHour;
    if (hours < 1) return Left(ticks / kTicksPerMinute % 60, "分");
    return Left(hours, "時間");
}

std::string QuestRules::ChapterRemainingTime(const MasterChapterEntity& chapter,
                                             const Vornex::DateTime& now) {
    // A chapter without a weekday rule counts down to its own end date; one with a rule counts
    // down to the end of the current game day.
    if (chapter.PlayableDayofweekTypeId() == PlayableDayofweekType::None)
        return RemainingTimeToEnd(chapter.EndDate(), now);
    return RemainingTimeOfGameDay(now);
}

bool QuestRules::HasMember(const UserPartyNormalEntity* party) {
    if (!party) return false;
    // A group id of 0 marks an empty position.
    for (int position = 0; position < 10; ++position)
        if (party->FindCharacterGroupIdByPosition(position) != 0) return true;
    return false;
}

bool QuestRules::CanRecoverStamina() {
    auto dumpling = UserItemRepository::FindByItemType(kStaminaDumplingItemId);
    const std::int64_t held = dumpling ? dumpling->Quantity() : 0;
    // Either source is enough alone: with no item held, 99 gems fail and 100 pass.
    return held >= 1 || UserItemRepository::TotalGem() >= kGemsForStamina;
}

std::vector<std::int64_t> QuestRules::AmuletItemIds(bool autoFamiliar, bool treasure,
                                                    bool experience, bool sniper) {
    // The order of the checks is the order of the ids. An amulet that is off leaves no gap, so
    // treasure and sniper alone give two ids, and none at all gives an empty list.
    std::vector<std::int64_t> ids;
    if (autoFamiliar) ids.push_back(static_cast<std::int64_t>(ItemType::AmuletAutoFamiliar));
    if (treasure) ids.push_back(static_cast<std::int64_t>(ItemType::AmuletTreasure));
    if (experience) ids.push_back(static_cast<std::int64_t>(ItemType::AmuletExperience));
    if (sniper) ids.push_back(static_cast<std::int64_t>(ItemType::AmuletSniper));
    return ids;
}

// A stage without an opening scenario goes straight to the battle. Otherwise the opening's read
// record decides, and without a record hadStageRow does: a first start with neither returns false
// and plays the opening, while a stage played before returns true.
bool QuestRules::ShouldPlayBattle(std::int64_t stageId, bool hadStageRow) {
    auto scenarios = MasterScenarioRepository::FindAllByReleaseId(stageId);
    if (!scenarios || scenarios->empty()) return true;
    std::shared_ptr<MasterScenarioEntity> opening;
    for (auto& row : *scenarios)
        if (row && row->TypeId() == ScenarioTyoe::Opening) opening = row;
    if (!opening) return true;
    if (auto read = UserScenarioRepository::FindByScenarioId(opening->Id())) return read->IsRead();
    return hadStageRow;
}

}  // namespace Tarvik
