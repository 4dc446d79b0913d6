/*
 * Times a soldier's attack by the battle clock instead of animation events: Attack notes the
 * start, and Progress launches the hit and ends the attack.
 */
#include "tests/support/battle/FixtureSoldier.h"

#include "engine/core/Node.h"
#include "framework/battle/BattleManager.h"

namespace tarvik_test::battle {

namespace {
float BattleSeconds(const Vornex::Soldier& soldier) {
    Vornex::TimeKeeper* clock = soldier.GetTimeKeeper();
    return clock ? clock->ElapsedTime() : 0.0f;
}
}  // namespace

void FixtureSoldier::Attack() {
    attackStartedAt = BattleSeconds(*this);
    hitLaunched = false;
}

// With the default timings the hit goes out once, at 0.25 s, and the attack ends at 0.5 s. A step
// that passes both does both in one call, hit first.
void FixtureSoldier::Progress() {
    if (State() != StateEnum::Attacking || isDead) return;
    const float t = BattleSeconds(*this) - attackStartedAt;
    if (!hitLaunched && t >= hitDelay) {
        hitLaunched = true;
        ++attacksLaunched;
        const std::int64_t attacker = EnemyId != 0 ? EnemyId : MasterCharacterId;
        AddAttackData(Vornex::AttackData::CreateForFrontAttack(*this, AttackPower(), AttackCount()),
                      {std::to_string(attacker), "0"});
    }
    if (t >= attackDuration) FinishAttacking();
}

void FixtureSoldier::Die() {
    ++dieCalls;
    isDead = true;
    Controlable = false;
    if (onDie) onDie(*this);
}

}  // namespace tarvik_test::battle
