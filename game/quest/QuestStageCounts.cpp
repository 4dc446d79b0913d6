/*
 * Answers questions about stages by joining them with the player's stage and challenge rows and
 * the master challenge rows, looked up by stage id on each call. It holds no state, and a missing
 * row counts as not cleared, not played or not present.
 */
#include "game/quest/QuestStageCounts.h"

#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

std::int32_t QuestStageCounts::ClearedChallenges(const Stages& stages) {
    std::int32_t cleared = 0;
    for (const auto& stage : stages) {
        if (!stage) continue;
        auto row = UserChallengeRepository::FindByStageId(stage->Id());
        if (!row) continue;
        // Each set flag adds one, so a stage with challenges 1 and 3 cleared adds 2.
        cleared +=
            row->IsClearedChallenge1() + row->IsClearedChallenge2() + row->IsClearedChallenge3();
    }
    return cleared;
}

// Stops at the first stage without a row; an empty list gives false.
bool QuestStageCounts::AnyUnplayed(const Stages& stages) {
    for (const auto& stage : stages)
        if (stage && !UserStageRepository::FindByStageId(stage->Id())) return true;
    return false;
}

bool QuestStageCounts::HasChallenge(std::int64_t stageId, int type) {
    auto rows = MasterChallengeMissionRepository::FindAllByStageId(stageId);
    if (!rows) return false;
    for (const auto& row : *rows)
        if (row && static_cast<int>(row->ChallengeMissionType()) == type) return true;
    return false;
}

bool QuestStageCounts::IsChallengeCleared(std::int64_t stageId, int type) {
    auto row = UserChallengeRepository::FindByStageId(stageId);
    // Types count from 1 and the row's index from 0, so type 3 reads index 2; the range test comes
    // first to keep other types from reaching the row.
    return row && type >= 1 && type <= 3 && row->IsClearedChallenge(type - 1);
}

}  // namespace Tarvik
