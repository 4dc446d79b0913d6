// The result screen's record of one won battle: the experience to show (stage × amulet ×
// ability), the stage rewards the reply named, the party that fought and the stage's three
// challenge slots, built from the player's tables after the result reply and the hand-over.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"

namespace Tarvik {

class MediatorBetweenBattleAndResult;

struct BattleResultData {
    static constexpr int NumberOfPartyCharacters = 10;
    static constexpr int NumberOfChallengeSlots = 3;

    struct RewardData {
        std::int64_t ItemId = 0;
        int Count = 0;
    };
    struct ChallengeRewardData {
        std::string Message;
        RewardData Reward;
        // Cleared before this battle (and still).
        bool HasCleared = false;
        // The record as the reply left it marks it cleared.
        bool ClearThisTime = false;
        bool ClearedByThisBattle() const { return ClearThisTime && !HasCleared; }
    };

    std::int64_t StageId = 1;
    int AcquiredExp = 0;
    int PartyNumber = 1;
    std::array<std::int64_t, NumberOfPartyCharacters> CharacterMasterIds{};
    std::vector<RewardData> RewardDatas;
    // Three slots once built; a slot without a mission stays empty.
    std::vector<std::optional<ChallengeRewardData>> ChallengeRewardDatas;

    // From the local battle row, the master and player tables and the hand-over.
    static BattleResultData Create(const MediatorBetweenBattleAndResult& mediator);
    // base × 2 with the experience amulet, then × ability / 10000, truncated.
    static int Experience(int base, bool amulet, int ability);
    // The reply's "stageRewardIds" that name a stage reward row, in reply order.
    static std::vector<RewardData> Rewards(const std::optional<engine::JsonDict>& result);
};

}  // namespace Tarvik
