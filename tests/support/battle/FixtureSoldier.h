// The battle fixture's soldier: launches a front attack and ends it on a fixed beat of
// battle time, where the game's soldier follows the hit events of its animations.
#pragma once

#include <functional>
#include <string>

#include "framework/battle/Soldier.h"

namespace tarvik_test::battle {

class FixtureSoldier : public Vornex::Soldier {
    ENGINE_COMPONENT(FixtureSoldier)
public:
    // Battle seconds from the attack's start to its hit, and to its end.
    float hitDelay = 0.25f;
    float attackDuration = 0.5f;
    // Numbered by the fixture in spawn order; the trace names soldiers by it.
    int serial = 0;
    std::int64_t kindId = 0;
    bool isDead = false;
    int attacksLaunched = 0;
    int dieCalls = 0;
    // Run at Die(); the fixture's gates end the battle through it.
    std::function<void(FixtureSoldier&)> onDie;

    void Attack() override;
    void Progress() override;
    void Die() override;

private:
    float attackStartedAt = 0;
    bool hitLaunched = false;
};

}  // namespace tarvik_test::battle
