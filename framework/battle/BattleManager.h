// The battle scene's component: the battle clock, the soldier registry with its combat step,
// the field node everything of the battle hangs under, and the battle's seeded random source.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "framework/battle/BattleComponent.h"
#include "framework/battle/IBattleAccount.h"
#include "framework/battle/ISkillDamageValue.h"
#include "framework/battle/ISoldierStandbyQueue.h"
#include "framework/battle/SoldierController.h"
#include "framework/battle/TimeKeeper.h"
#include "framework/random/IRandom.h"

namespace Vornex {

class Soldier;
class SoldierRequest;

class BattleManager : public BattleComponent {
    ENGINE_COMPONENT(BattleManager)
public:
    BattleManager();
    ~BattleManager() override;

    // Both flags false; the clock and the controller exist from construction on.
    void Initialize();
    // Started, not finished, clock at 0; the account dialog may show once more.
    void StartBattle();
    // Started, not finished; the clock goes on from where it stood.
    void ContinueBattle();
    // Time scale back to 1, then finished; the step keeps running.
    void FinishBattle();
    // One frame: nothing before the start, else the clock and the combat step.
    void UpdateBattle(float engineDeltaTime);

    bool HasBattleStarted() const { return hasBattleStarted; }
    bool HasBattleFinished() const { return hasBattleFinished; }
    TimeKeeper& GetTimeKeeper() { return *timeKeeper; }
    SoldierController& GetSoldierController() { return *soldierController; }

    void AddChild(engine::Node& child, engine::Vector3 localPosition, engine::Vector3 localScale);
    // A destroyed soldier is reported and left out; the battle goes on.
    void AddSoldier(Soldier* soldier, engine::Vector3 localPosition, engine::Vector3 localScale);
    void AddSoldier(const SoldierRequest& request);
    void RemoveChild(engine::Node& child, engine::Node* newParent);
    void RemoveSoldier(Soldier& soldier, engine::Node* newParent);
    bool ExistsSoldierWithTag(std::string_view tag) const;

    // How many soldiers stand under this field in each lane; the soldiers keep it in step
    // as they come under the field, leave it, change lanes or go.
    void CountInLane(int lane, int delta);
    int SoldiersInLane(int lane) const;

    // The one random source of the battle's draws; whoever starts the battle seeds it.
    IRandom& Random() { return *random; }
    void SetRandom(std::unique_ptr<IRandom> source);
    void SeedRandom(int seed);

    // What the game layer supplies; each may be left unset.
    void SetSkillDamage(std::unique_ptr<ISkillDamageValue> skills) {
        skillDamage = std::move(skills);
    }
    ISkillDamageValue* SkillDamage() const { return skillDamage.get(); }
    void SetAccount(std::unique_ptr<IBattleAccount> value) { account = std::move(value); }
    // The core's one-entry-per-frame queue unless the game sets its own.
    void SetStandbyQueue(std::unique_ptr<ISoldierStandbyQueue> queue);
    ISoldierStandbyQueue& StandbyQueue() { return *standbyQueue; }

    // True when the account row exists (or no account check is set); the first miss of a
    // battle shows the dialog, later ones stay quiet.
    bool CheckUserBasicInfo();
    bool IsTutorialState();

protected:
    void Awake() override { Initialize(); }
    void Update() override;

private:
    std::unordered_map<int, int> laneCounts;
    bool hasBattleStarted = false;
    bool hasBattleFinished = false;
    bool accountErrorShown = false;
    // Declared before the clock and the controller so it outlives neither's clean-up.
    std::unique_ptr<IRandom> random;
    std::unique_ptr<ISkillDamageValue> skillDamage;
    std::unique_ptr<IBattleAccount> account;
    std::unique_ptr<ISoldierStandbyQueue> standbyQueue;
    std::unique_ptr<TimeKeeper> timeKeeper;
    std::unique_ptr<SoldierController> soldierController;
};

}  // namespace Vornex
