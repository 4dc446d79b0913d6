// The player's summoning resource in one battle: a float that refills with battle time up to
// the rank's limit, spent on summons; the whole value and the rank-ups are streamed.
#pragma once

#include <memory>

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Tarvik {

class SpiritManager {
public:
    SpiritManager();

    void Initialize(int spiritLimit, float spiritPerSeconds);

    int Rank() const { return rank; }
    int Limit() const { return currentRankSpiritLimit; }
    // The base rate, not the rank's.
    float SpiritPerSeconds() const { return spiritPerSeconds; }
    float RankSpiritPerSeconds() const { return currentRankSpiritPerSeconds; }
    int Value() const;
    float CurrentSpirit() const { return currentSpirit; }

    engine::rx::Observable<engine::rx::Unit> OnSpiritChangedAsObservable() const {
        return onSpiritChangedStream->AsObservable();
    }
    engine::rx::Observable<engine::rx::Unit> OnRankUpAsObservable() const {
        return onRankUpStream->AsObservable();
    }

    void ChargeBySeconds(float seconds);
    void Charge(float spirit) { AddSpirit(spirit); }
    void Charge(int spirit) { AddSpirit(static_cast<float>(spirit)); }
    void Consume(int spirit) { AddSpirit(-static_cast<float>(spirit)); }
    // Clamped to 0 … the limit; the change stream fires only when the whole value moved.
    void AddSpirit(float spirit);
    void RankUp();
    bool CanRankUp() const { return rank < maximumChargerRank; }
    void FullCharge();

private:
    void ComputeRank();

    int minimumChargerRank = 0;
    int maximumChargerRank = 25;
    int rank = 0;
    float currentSpirit = 0;
    int spiritLimit = 0;
    int currentRankSpiritLimit = 0;
    float spiritLimitRatio = 0.2f;
    float spiritPerSeconds = 0;
    float currentRankSpiritPerSeconds = 0;
    float spiritPerSecondsRatio = 0.01f;
    // Made anew by each Initialize: a new battle's listeners start clean.
    std::unique_ptr<engine::rx::Subject<engine::rx::Unit>> onSpiritChangedStream;
    std::unique_ptr<engine::rx::Subject<engine::rx::Unit>> onRankUpStream;
};

}  // namespace Tarvik
