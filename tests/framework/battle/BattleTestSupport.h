// Small helpers of the battle core's tests: soldiers on nodes and recording doubles.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/IBattleAccount.h"
#include "framework/battle/ISkillDamageValue.h"
#include "framework/battle/Soldier.h"
#include "framework/random/IRandom.h"

namespace battle_test {

// Counts each virtual call.
class CountingSoldier : public Vornex::Soldier {
    ENGINE_COMPONENT(CountingSoldier)
public:
    // None of the overrides calls the base class, so the counters are their main trace: entering
    // Attacking, for example, launches no attack by itself.
    int waits = 0, moves = 0, attacks = 0, knockBacks = 0, blows = 0, progresses = 0, dies = 0;
    // Holds the power given to each Damage call in order, which tells one call of 130 from two
    // calls of 60 and 70.
    std::vector<int> damages;
    std::function<void(CountingSoldier&)> onProgress;
    std::function<void(CountingSoldier&)> onDie;
    void Wait() override { ++waits; }
    void Move() override { ++moves; }
    void Attack() override { ++attacks; }
    void KnockBack(bool isBlow) override { ++(isBlow ? blows : knockBacks); }
    void Damage(int power) override { damages.push_back(power); }
    void Progress() override {
        ++progresses;
        // The callback runs after the count, so it sees the new value. The check is needed because
        // calling an empty std::function throws.
        if (onProgress) onProgress(*this);
    }
    void Die() override {
        ++dies;
        if (onDie) onDie(*this);
    }
};

// A soldier at x with its side's tags; not registered.
inline CountingSoldier* MakeSoldier(const std::string& name, float x, bool player,
                                    engine::Node* parent = nullptr) {
    auto* node = engine::Node::Create(name, parent);
    node->SetLocalPosition({x, 0, 0});
    auto* s = node->AddComponent<CountingSoldier>();
    if (player)
        s->SetTags({"Player"}, {"Enemy"});
    else
        s->SetTags({"Enemy"}, {"Player"});
    // The direction follows the side: the player's soldiers walk towards higher x, the enemy's
    // towards lower x.
    s->SetGotoRight(player);
    s->SetHp(100);
    s->SetDefaultHp(100);
    s->SetAttackRange(1);
    s->SetAttackInterval(1);
    s->SetMoveSpeedPerSeconds(1);
    return s;
}

// Builds on MakeSoldier and then replaces its tags. A base carries its side's tag beside its base
// tag, so attacks on the side reach it too, and its empty target list gives it nobody to look for.
inline CountingSoldier* MakeBase(bool player, float x) {
    auto* s = MakeSoldier(player ? "PlayerBase" : "EnemyBase", x, player);
    if (player)
        s->SetTags({"Player", "PlayerBase"}, {});
    else
        s->SetTags({"Enemy", "EnemyBase"}, {});
    // Sets the front apart from x, so tests aim at FrontX() rather than at the node's position.
    s->SetDamagePositionX(0.7f);
    return s;
}

class FakeAccount : public Vornex::IBattleAccount {
public:
    // Pointers let a test flip the answers after the manager has taken ownership of the fake. The
    // variables behind them must outlive its use.
    bool* hasRow;
    bool* tutorial;
    int* dialogs;
    FakeAccount(bool* hasRow, bool* tutorial, int* dialogs)
        : hasRow(hasRow), tutorial(tutorial), dialogs(dialogs) {}
    bool HasUserBasicInfo() override { return *hasRow; }
    void ShowInvalidUserBasicInfo() override { ++*dialogs; }
    bool IsTutorialState() override { return *tutorial; }
};

struct SkillCall {
    bool isPlayer;
    std::string target;
    int attackerId;
    std::string skill;
};

class FakeSkills : public Vornex::ISkillDamageValue {
public:
    float factor;
    std::vector<SkillCall>* calls;
    FakeSkills(float factor, std::vector<SkillCall>* calls) : factor(factor), calls(calls) {}
    float GetSkillDamageValue(bool isPlayer, Vornex::Soldier& target, int attackerId,
                              const std::string& skill) override {
        // The target is recorded by name, so the entry stays readable after the soldier is
        // destroyed.
        calls->push_back({isPlayer, target.GetNode()->Name(), attackerId, skill});
        return factor;
    }
};

// Hands out scripted draws; records the ranges asked for.
class ScriptedRandom : public Vornex::IRandom {
public:
    std::deque<int> draws;
    std::vector<std::pair<int, int>>* ranges;
    explicit ScriptedRandom(std::vector<std::pair<int, int>>* ranges) : ranges(ranges) {}
    double NextDouble() override { return 0; }
    int Next() override { return Pop(); }
    // Goes through the two-argument form, so a call with 6 is recorded as the range {0, 6}. The
    // form without arguments records nothing.
    int Next(int maxValue) override { return Next(0, maxValue); }
    int Next(int minValue, int maxValue) override {
        ranges->emplace_back(minValue, maxValue);
        return Pop();
    }
    void NextBytes(std::span<std::uint8_t>) override {}
    engine::Vector3 RandomOnSphere(float) override { return {}; }

private:
    // Draws leave in script order and are not clamped to the range asked for. An exhausted script
    // yields 0.
    int Pop() {
        int v = draws.empty() ? 0 : draws.front();
        if (!draws.empty()) draws.pop_front();
        return v;
    }
};

}  // namespace battle_test
