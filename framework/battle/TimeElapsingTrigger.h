// Ready triggers on the battle clock: after a delay, every interval (or once); and the same
// counted only while a soldier's hit points are at or below a threshold.
#pragma once

#include "engine/core/Ref.h"
#include "framework/battle/SoldierSource.h"

namespace Vornex {

class Soldier;

class TimeElapsingTrigger : public ISoldierSourceTrigger {
public:
    TimeElapsingTrigger(float interval, bool repeat, float delay);
    bool ShouldDispatchSoldiers(BattleManager& battleManager) override;
    int GetPulledCount() override { return 0; }
    bool HasTriggered() const { return hasTriggered; }
    float ElapsedTime() const { return elapsedTime; }

private:
    bool hasTriggered = false;
    float interval;
    float elapsedTime = 0;
    bool repeat;
    float delay;
    bool isDelaying;
};

class HpRemainingTrigger : public TimeElapsingTrigger {
public:
    // Fires once, in the first poll with the target at or below hp.
    HpRemainingTrigger(Soldier* target, int hp);
    HpRemainingTrigger(Soldier* target, int hp, float interval, bool repeat, float delay);
    // Nothing counts while the target is above the threshold, or once it was destroyed.
    bool ShouldDispatchSoldiers(BattleManager& battleManager) override;

private:
    engine::Ref<Soldier> target;
    int hp;
};

}  // namespace Vornex
