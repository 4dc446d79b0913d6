/*
 * Keeps the summoning resource between zero and a limit that grows with the rank, and signals
 * changes on two streams. Initialize has to come before any charging, because the limit is zero
 * until then, and before subscribing, because it replaces both streams.
 */
#include "game/battle/SpiritManager.h"

#include <algorithm>
#include <cmath>

namespace Tarvik {

SpiritManager::SpiritManager()
    : onSpiritChangedStream(std::make_unique<engine::rx::Subject<engine::rx::Unit>>()),
      onRankUpStream(std::make_unique<engine::rx::Subject<engine::rx::Unit>>()) {}

// Both values grow linearly from the base, not from the previous rank. At rank 5 a base limit of
// 100 becomes 200, and a base rate of 10 becomes 10.5.
void SpiritManager::ComputeRank() {
    currentRankSpiritLimit = static_cast<int>(std::floor(
        static_cast<float>(spiritLimit) * (static_cast<float>(rank) * spiritLimitRatio + 1.0f)));
    currentRankSpiritPerSeconds =
        spiritPerSeconds * (static_cast<float>(rank) * spiritPerSecondsRatio + 1.0f);
}

void SpiritManager::Initialize(int limit, float perSeconds) {
    spiritLimit = limit;
    spiritPerSeconds = perSeconds;
    rank = minimumChargerRank;
    ComputeRank();
    onSpiritChangedStream = std::make_unique<engine::rx::Subject<engine::rx::Unit>>();
    onRankUpStream = std::make_unique<engine::rx::Subject<engine::rx::Unit>>();
    currentSpirit = 0;
}

int SpiritManager::Value() const {
    return static_cast<int>(std::floor(currentSpirit));
}

void SpiritManager::ChargeBySeconds(float seconds) {
    AddSpirit(currentRankSpiritPerSeconds * seconds);
}

void SpiritManager::AddSpirit(float spirit) {
    const int before = Value();
    currentSpirit = std::clamp(currentSpirit + spirit, 0.0f,
                               static_cast<float>(std::max(0, currentRankSpiritLimit)));
    // Going from 3.2 to 3.9 is silent; going on to 4.1 fires.
    if (Value() != before) onSpiritChangedStream->OnNext(engine::rx::Unit{});
}

// The current spirit is kept; only its limit and refill rate rise.
void SpiritManager::RankUp() {
    if (rank >= maximumChargerRank) return;
    rank += 1;
    ComputeRank();
    onRankUpStream->OnNext(engine::rx::Unit{});
}

// Fires even when the value was already full.
void SpiritManager::FullCharge() {
    currentSpirit = static_cast<float>(currentRankSpiritLimit);
    onSpiritChangedStream->OnNext(engine::rx::Unit{});
}

}  // namespace Tarvik
