// The enemy waves of a battle: each stage-enemy row becomes a spawn entry whose trigger says
// when its enemy appears (start, random intervals, count or endless, the enemy base's life,
// another row's kills) and whose dispatcher builds the pooled enemy soldier.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/battle/SoldierSource.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterEnemyEntity.h"
#include "game/data/master/MasterStageEnemyEntity.h"

namespace Vornex {
class IRandom;
}

namespace Tarvik {

class BattleSoldier;
class BattlePresenter;

struct EnemySourceEntryTagCreator {
    static std::string Create(std::int64_t entryId) { return "Entry" + std::to_string(entryId); }
};

class EnemySourceTrigger : public Vornex::ISoldierSourceTrigger {
public:
    EnemySourceTrigger(std::int64_t entryId, float startTime, float minimumIntervalTime,
                       float maximumIntervalTime, float hpRatioOfBorder,
                       BattleSoldier* hpRatioMonitoringTarget, int hpRatioMonitoringTargetMaximumHp,
                       std::int64_t conditionEntryId, int limitPullCount);

    static std::shared_ptr<EnemySourceTrigger> CreateFromStageEnemyEntity(
        const MasterStageEnemyEntity& row, BattleSoldier* enemyBase, int enemyBaseHp);
    static std::shared_ptr<EnemySourceTrigger> CreateArenaEnemySourceTrigger(
        int count, BattleSoldier* enemyBase, int enemyBaseHp);
    static std::shared_ptr<EnemySourceTrigger> CreateDebugEnemySourceTrigger(
        BattleSoldier* enemyBase, int enemyBaseHp);

    bool ShouldDispatchSoldiers(Vornex::BattleManager& battleManager) override;
    int GetPulledCount() override { return pulledCount; }

    bool Finished() const { return finished; }
    float IntervalTime() const { return intervalTime; }
    float ElapsedTimeFromLastPulled() const { return elapsedTimeFromLastPulled; }
    const std::string& EntryTag() const { return entryTag; }

private:
    void Reset(Vornex::IRandom* random);
    // The base's hit points over those it had when the entry was made; 0 when it had none.
    float BaseRatio() const;

    std::string entryTag;
    bool finished = false;
    int limitPullCount;
    int pulledCount = 0;
    bool infinity;
    float startTime;
    float elapsedTimeFromLastPulled = 0;
    float intervalTime = 0;
    float minimumIntervalTime;
    float maximumIntervalTime;
    float hpRatioOfBorder;
    engine::Ref<BattleSoldier> hpRatioMonitoringTarget;
    int hpRatioMonitoringTargetMaximumHp;
    std::int64_t conditionEntryId;
};

class EnemyDispatcher : public Vornex::SoldierDispatcher {
public:
    EnemyDispatcher(Vornex::BattleManager& battleManager, std::int64_t entryId,
                    std::int64_t enemyId, float strengthRatio, bool shouldHitShockwave, bool isBoss,
                    float spawnPositionX);

    static std::shared_ptr<EnemyDispatcher> CreateFromStageEnemyEntity(
        Vornex::BattleManager& battleManager, const MasterStageEnemyEntity& row, float x);
    static std::shared_ptr<EnemyDispatcher> CreateDebugEnemyDispatcher(
        Vornex::BattleManager& battleManager, int count, float x, std::int64_t enemyId);
    // The arena rival of panel slot `slot`: its character is asked of the rival panel when it
    // is summoned; a slot the panel does not show summons nothing.
    static std::shared_ptr<EnemyDispatcher> CreateArenaEnemyDispatcher(
        Vornex::BattleManager& battleManager, int slot, float x);

    // The one request of an appearance; none (reported once) without its rows or figure.
    std::vector<Vornex::SoldierRequest> CreateRequest(std::int64_t enemyId, std::int64_t entryId);
    const std::string& EntryTag() const { return entryTag; }
    std::int64_t CharacterId() const { return characterId; }

private:
    std::vector<Vornex::SoldierRequest> Summon(std::int64_t index);
    // The death handler: the figure back to its pool, the tally, the entry's kill count.
    // arenaIndex: the summon's icon on the arena's rival panel, below 0 outside the arena.
    static void OnDead(BattleSoldier& soldier, Vornex::BattleManager* manager,
                       std::int64_t characterId, std::int64_t key, std::int64_t arenaIndex);
    void ReportOnce(const std::string& what);

    engine::Ref<Vornex::BattleManager> battleManager;
    std::shared_ptr<MasterCharacterEntity> masterCharacter;
    std::shared_ptr<MasterEnemyEntity> masterEnemy;
    std::shared_ptr<MasterStageEnemyEntity> masterStageEnemy;
    std::string entryTag;
    float strengthRatio;
    bool shouldHitShockwave;
    bool isBoss;
    std::int64_t characterId = 0;
    // Below 0 outside the arena.
    int arenaSlot = -1;
    std::set<std::string> reported;
};

class EnemySource : public Vornex::SoldierSource {
public:
    // Installs the enemy standby queue on the battle and empties it.
    EnemySource(Vornex::BattleManager& battleManager,
                std::vector<std::shared_ptr<Vornex::SoldierSourceEntry>> entries = {});

    void ImportFromStageEnemyEntities(
        const std::vector<std::shared_ptr<MasterStageEnemyEntity>>& entries,
        BattleSoldier* enemyBase, float spawnPositionX);
    void SortieEnemyForArenaBattle(BattleSoldier* enemyBase, float spawnPositionX);
    void SortieEnemyForDebug(BattleSoldier* enemyBase, float spawnPositionX, int enemyId);

private:
    engine::Ref<Vornex::BattleManager> manager;
};

}  // namespace Tarvik
