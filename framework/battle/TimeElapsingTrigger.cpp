/*
 * Each poll adds the clock's latest scaled delta to one counter, which measures first the delay
 * and then the interval, so polling twice within one clock update counts that delta twice. The
 * hit-point variant puts a check of its target in front of the same counting.
 */
#include "framework/battle/TimeElapsingTrigger.h"

#include "framework/battle/BattleManager.h"
#include "framework/battle/Soldier.h"

namespace Vornex {

TimeElapsingTrigger::TimeElapsingTrigger(float interval, bool repeat, float delay)
    : interval(interval), repeat(repeat), delay(delay), isDelaying(delay > 0) {}

bool TimeElapsingTrigger::ShouldDispatchSoldiers(BattleManager& battleManager) {
    const float d = battleManager.GetTimeKeeper().ScaledDeltaTime();
    if (isDelaying) {
        elapsedTime += d;
        if (elapsedTime < delay) return false;
        elapsedTime = 0;
        isDelaying = false;
    }
    if (hasTriggered && !repeat) return false;
    // In the poll that ended the delay this counts the same delta a second time: the timing
    // of the triggers is defined with it.
    elapsedTime += d;
    if (elapsedTime >= interval) {
        // The overshoot is dropped: with interval 1 and deltas of 0.4, the third poll fires at 1.2
        // and the count restarts from 0.
        elapsedTime = 0;
        hasTriggered = true;
        return true;
    }
    return false;
}

HpRemainingTrigger::HpRemainingTrigger(Soldier* target, int hp)
    : HpRemainingTrigger(target, hp, 0, false, 0) {}

HpRemainingTrigger::HpRemainingTrigger(Soldier* target, int hp, float interval, bool repeat,
                                       float delay)
    : TimeElapsingTrigger(interval, repeat, delay), target(target), hp(hp) {}

bool HpRemainingTrigger::ShouldDispatchSoldiers(BattleManager& battleManager) {
    Soldier* soldier = target.Get();
    // Returning before the base call freezes the delay and interval count, which later resume from
    // there.
    if (!soldier || soldier->Hp() > hp) return false;
    return TimeElapsingTrigger::ShouldDispatchSoldiers(battleManager);
}

}  // namespace Vornex
