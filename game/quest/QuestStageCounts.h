// Counts over a chapter's stages that the chapter and stage lists share: the challenges the
// player has cleared and whether a stage was never played.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarvik {

class MasterStageEntity;

class QuestStageCounts {
public:
    using Stages = std::vector<std::shared_ptr<MasterStageEntity>>;
    QuestStageCounts() = delete;

    // The cleared flags of the player's challenge rows over these stages (no row adds 0).
    static std::int32_t ClearedChallenges(const Stages& stages);
    // A stage the player has no stage row for.
    static bool AnyUnplayed(const Stages& stages);
    // Whether the stage has a challenge of type k (1..3), and whether the player cleared it.
    static bool HasChallenge(std::int64_t stageId, int type);
    static bool IsChallengeCleared(std::int64_t stageId, int type);
};

}  // namespace Tarvik
