// The quest screens' reckonings: the stamina a stage charges, the chance label of a reward,
// the time left of a chapter, the party and stamina checks before a battle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ext/DateTime.h"
#include "game/shell/core/enums/RelationType.h"

namespace Tarvik {

class MasterChapterEntity;
class MasterStageEntity;
class UserPartyNormalEntity;

class QuestRules {
public:
    QuestRules() = delete;

    static constexpr std::int64_t kStaminaDumplingItemId = 30101;
    static constexpr std::int64_t kGemsForStamina = 100;

    // The stage's cost, halved and rounded up while its quest type has a half-stamina
    // campaign; a stage without its chapter row pays in full.
    static std::int32_t ConsumeStamina(const MasterStageEntity& stage);
    static std::int32_t HalvedStamina(std::int32_t cost) { return (cost + 1) / 2; }

    // "(12.5%)": the weight's share in tenths of a percent, a half to the even neighbour; a
    // sum of 0 (no weights) shows 0 rather than dividing by it.
    static std::string ProbabilityText(std::int32_t weight, std::int32_t sumWeight);

    // The icon of a reward: the character's or the item's own, a scenario's glyph.
    static std::string RewardIcon(RelationType relation, std::int64_t masterId);

    // Time left to the chapter's end ("<size=13>あと</size>N日", 時間 or 分).
    static std::string RemainingTimeToEnd(const Vornex::DateTime& end, const Vornex::DateTime& now);
    // Time left in the game day: to the next 05:00 after now, never negative.
    static std::string RemainingTimeOfGameDay(const Vornex::DateTime& now);
    // The time-left text of a chapter that displays it, by its weekday rule.
    static std::string ChapterRemainingTime(const MasterChapterEntity& chapter,
                                            const Vornex::DateTime& now);

    // A party with at least one member in any of its ten positions; no party row counts as
    // empty.
    static bool HasMember(const UserPartyNormalEntity* party);
    // Stamina items held (a missing row counts as 0) or enough gems to recover with.
    static bool CanRecoverStamina();

    // The item ids of a start, in the order the server expects, for the amulets switched on.
    static std::vector<std::int64_t> AmuletItemIds(bool autoFamiliar, bool treasure,
                                                   bool experience, bool sniper);

    // Whether the start goes straight to the battle (true) or plays the opening scenario of
    // the stage first; hadStageRow: the player had played the stage before this start.
    static bool ShouldPlayBattle(std::int64_t stageId, bool hadStageRow);
};

}  // namespace Tarvik
