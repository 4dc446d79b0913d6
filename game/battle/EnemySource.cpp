/*
 * Decides when enemies enter a battle and puts them on the field. Each entry of a source pairs a
 * trigger, which weighs time, the enemy base's health and earlier defeats, with a dispatcher,
 * which resolves the master rows, spawns a pooled figure and returns it as a soldier request. A
 * soldier's death runs OnDead, which adds to the defeat counts in EnemyStandbyManager; triggers
 * with a condition read those counts, so one entry can wait for another to be beaten. Trigger
 * timing and lanes draw on the battle's one random source.
 */
#include "game/battle/EnemySource.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/CharacterSpawner.h"
#include "game/battle/EffectManager.h"
#include "game/battle/EnemyStandbyManager.h"
#include "game/battle/SoldierEffectManager.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/shell/ui/presenter/IArenaSlotController.h"
#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"

namespace Tarvik {

namespace {
// Passes the manager through so that the standby manager is installed while the base class
// arguments are evaluated, before the SoldierSource constructor runs.
Vornex::BattleManager& InstallQueue(Vornex::BattleManager& manager) {
    EnemyStandbyManager::Install(manager);
    return manager;
}
}  // namespace

// ---- trigger ----

EnemySourceTrigger::EnemySourceTrigger(std::int64_t entryId, float start, float minimum,
                                       float maximum, float border, BattleSoldier* target,
                                       int targetMaximumHp, std::int64_t condition, int limit)
    : entryTag(EnemySourceEntryTagCreator::Create(entryId)),
      limitPullCount(limit),
      infinity(limit == 0),
      startTime(start),
      minimumIntervalTime(minimum),
      maximumIntervalTime(maximum),
      hpRatioOfBorder(border),
      hpRatioMonitoringTarget(target),
      hpRatioMonitoringTargetMaximumHp(targetMaximumHp),
      conditionEntryId(condition) {
    // Arms the trigger without a random source, so the first interval is 0 and the first pull
    // waits for no more than the start time and the conditions.
    Reset(nullptr);
}

// Converts the row's units: milliseconds become seconds (1500 gives 1.5) and the health condition
// is in ten-thousandths (5000 gives 0.5). A total pop count of 0 means no limit.
std::shared_ptr<EnemySourceTrigger> EnemySourceTrigger::CreateFromStageEnemyEntity(
    const MasterStageEnemyEntity& row, BattleSoldier* enemyBase, int enemyBaseHp) {
    return std::make_shared<EnemySourceTrigger>(
        row.Id(), static_cast<float>(row.PopupStartMsec()) / 1000.0f,
        static_cast<float>(row.RepopMinMsec()) / 1000.0f,
        static_cast<float>(row.RepopMaxMsec()) / 1000.0f,
        static_cast<float>(row.ConditionEnemyBaseHealth()) / 10000.0f, enemyBase, enemyBaseHp,
        row.ConditionEnemyIds(), row.TotalEnemyPopCount());
}

// The border of 1.0 lets the enemy pass while the base has no more than its starting health, and
// the limit of 1 ends the trigger with its first pull.
std::shared_ptr<EnemySourceTrigger> EnemySourceTrigger::CreateArenaEnemySourceTrigger(
    int count, BattleSoldier* enemyBase, int enemyBaseHp) {
    const float interval = static_cast<float>(count * 5000) / 1000.0f;
    return std::make_shared<EnemySourceTrigger>(0, 5.0f, interval, interval, 1.0f, enemyBase,
                                                enemyBaseHp, 0, 1);
}

std::shared_ptr<EnemySourceTrigger> EnemySourceTrigger::CreateDebugEnemySourceTrigger(
    BattleSoldier* enemyBase, int enemyBaseHp) {
    return std::make_shared<EnemySourceTrigger>(0, 0.1f, 0.1f, 0.1f, 1.0f, enemyBase, enemyBaseHp,
                                                0, 1);
}

// Runs once at construction and once per pull, so pulledCount is one ahead of the pulls made.
// Counting from 0 with a limit of 1, construction raises it to 1 and the first pull finds 1 >= 1
// and finishes. The last pull still draws an interval; leaving that out would shift later draws
// from the shared source.
void EnemySourceTrigger::Reset(Vornex::IRandom* random) {
    elapsedTimeFromLastPulled = 0;
    if (pulledCount == 0 || !random) {
        intervalTime = 0;
    } else {
        intervalTime = minimumIntervalTime + static_cast<float>(random->NextDouble()) *
                                                 (maximumIntervalTime - minimumIntervalTime);
        // Both bounds belong to the draw; a float sum may step just past the upper one.
        if (intervalTime > maximumIntervalTime) intervalTime = maximumIntervalTime;
    }
    if (!infinity && pulledCount >= limitPullCount) finished = true;
    pulledCount += 1;
}

// No base, or a maximum of 0, gives 0, which meets any border of 0 or more, so such an entry is
// not held back by health. A base at 3000 of 10000 gives 0.3 and passes a border of 0.5.
float EnemySourceTrigger::BaseRatio() const {
    const BattleSoldier* base = hpRatioMonitoringTarget.Get();
    if (!base || hpRatioMonitoringTargetMaximumHp <= 0) return 0;
    return static_cast<float>(base->Hp()) / static_cast<float>(hpRatioMonitoringTargetMaximumHp);
}

// Changes state as it answers, so it is meant for one call per frame: each call past the start
// time adds the frame's delta, and a true answer has already armed the next interval. Time keeps
// adding up while health or the condition blocks, so the pull comes as soon as they allow it.
bool EnemySourceTrigger::ShouldDispatchSoldiers(Vornex::BattleManager& battleManager) {
    if (finished) return false;
    Vornex::TimeKeeper& clock = battleManager.GetTimeKeeper();
    if (clock.ElapsedTime() < startTime) return false;
    elapsedTimeFromLastPulled += clock.ScaledDeltaTime();
    if (elapsedTimeFromLastPulled < intervalTime) return false;
    if (BaseRatio() > hpRatioOfBorder) return false;
    // The entry waits until the other entry has lost as many enemies as its row releases in total.
    // If that row has no limit its total is 0, and the first defeat of any enemy is enough.
    if (conditionEntryId != 0) {
        EnemyStandbyManager* standby = EnemyStandbyManager::Of(battleManager);
        if (!standby || !standby->AnyEnemyDead()) return false;
        auto gate = MasterStageEnemyRepository::FindById(conditionEntryId);
        if (!gate) return false;
        if (standby->GetDeadEnemyCountByKey(conditionEntryId) < gate->TotalEnemyPopCount())
            return false;
    }
    Reset(&battleManager.Random());
    return true;
}

// ---- dispatcher ----

EnemyDispatcher::EnemyDispatcher(Vornex::BattleManager& manager, std::int64_t entryId,
                                 std::int64_t enemyId, float ratio, bool shockwave, bool boss,
                                 float)
    : battleManager(&manager),
      entryTag(EnemySourceEntryTagCreator::Create(entryId)),
      strengthRatio(ratio),
      shouldHitShockwave(shockwave),
      isBoss(boss) {
    if (manager.GetNode())
        MediatorBetweenBattleAndResult::Of(manager.GetNode()->GetRuntime()).Init();
    // The callback holds a plain pointer to this dispatcher and reads its members when it is
    // called, which is why the arena factory can set arenaSlot after construction.
    AddDispatchData([this, enemyId, entryId] { return CreateRequest(enemyId, entryId); }, 1);
}

std::shared_ptr<EnemyDispatcher> EnemyDispatcher::CreateFromStageEnemyEntity(
    Vornex::BattleManager& manager, const MasterStageEnemyEntity& row, float x) {
    return std::make_shared<EnemyDispatcher>(manager, row.Id(), row.EnemyId(),
                                             static_cast<float>(row.PowerRate()) / 10000.0f,
                                             row.IsShockwave(), row.IsBoss(), x);
}

std::shared_ptr<EnemyDispatcher> EnemyDispatcher::CreateDebugEnemyDispatcher(
    Vornex::BattleManager& manager, int count, float x, std::int64_t enemyId) {
    return std::make_shared<EnemyDispatcher>(manager, count, enemyId, 1.0f, true, false, x);
}

// The slot serves as entry id as well, and reaches the icon calls as index. The enemy id of 0 is a
// placeholder that CreateRequest replaces from the panel.
std::shared_ptr<EnemyDispatcher> EnemyDispatcher::CreateArenaEnemyDispatcher(
    Vornex::BattleManager& manager, int slot, float x) {
    auto dispatcher = std::make_shared<EnemyDispatcher>(manager, slot, 0, 1.0f, true, false, x);
    dispatcher->arenaSlot = slot;
    return dispatcher;
}

void EnemyDispatcher::ReportOnce(const std::string& what) {
    if (reported.insert(what).second)
        engine::Log::Error("EnemyDispatcher " + entryTag + ": " + what);
}

// Fills the members that Summon reads, so Summon must not be called on its own: it uses
// masterCharacter without a test. The rows are looked up anew for each request.
std::vector<Vornex::SoldierRequest> EnemyDispatcher::CreateRequest(std::int64_t enemyId,
                                                                   std::int64_t entryId) {
    // The slot's character is read at dispatch time, not when the entry is made. An empty slot or
    // an absent panel gives an empty list and no error report.
    if (arenaSlot >= 0) {
        Vornex::BattleManager* m = battleManager.Get();
        const IArenaSlotController* panel =
            m && m->GetNode() ? FindInScene<IArenaSlotController>(*m->GetNode()) : nullptr;
        enemyId = panel ? panel->SlotCharacterId(static_cast<std::size_t>(arenaSlot)) : 0;
        if (enemyId <= 0) return {};
    }
    masterEnemy = MasterEnemyRepository::FindById(enemyId);
    if (masterEnemy) {
        characterId = masterEnemy->CharacterId();
    } else {
        // Only the debug panel names a character directly.
        characterId = enemyId;
    }
    masterCharacter = MasterCharacterRepository::FindById(characterId);
    masterStageEnemy = MasterStageEnemyRepository::FindById(entryId);
    if (!masterCharacter) {
        ReportOnce("no character row " + std::to_string(characterId));
        return {};
    }
    return Summon(entryId);
}

// Each failure returns an empty list, and a figure already taken from the spawner goes back to its
// pool first, or it would stay out of use.
std::vector<Vornex::SoldierRequest> EnemyDispatcher::Summon(std::int64_t index) {
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager || !manager->GetNode()) return {};
    const IBattlePresenter* presenter = FindInScene<IBattlePresenter>(*manager->GetNode());
    IArenaSlotController* arenaSlotController =
        presenter && presenter->BattleScene() == BattleSceneType::Arena
            ? FindInScene<IArenaSlotController>(*manager->GetNode())
            : nullptr;
    // The lane is drawn before the figure is requested, so a failed spawn has still used the
    // random source. Without a stage row the lane is 0.
    const int lane = masterStageEnemy ? masterStageEnemy->GetSortieLane(&manager->Random()) : 0;
    const engine::Vector3 position = masterCharacter->GetEnemySortiePosition(lane);
    CharacterSpawner* spawner = FindInScene<CharacterSpawner>(*manager->GetNode());
    engine::Node* node = spawner ? spawner->Spawn(characterId) : nullptr;
    if (!node) {
        ReportOnce("no figure of character " + std::to_string(characterId));
        return {};
    }
    // Spawn hands the figure out shown; it is hidden here until Sortie has set it up.
    node->SetActive(false);
    auto* soldier = node->GetComponent<BattleSoldier>();
    if (!soldier) {
        ReportOnce("the figure of character " + std::to_string(characterId) + " is no soldier");
        BattlePoolManager::Of(node->GetRuntime()).DeleteCharacter(node);
        return {};
    }
    BattleSoldier::SortieSpec spec;
    spec.characterId = characterId;
    spec.lane = lane;
    spec.laneY = position.y;
    spec.tags = {"Enemy", entryTag};
    spec.strengthRatio = strengthRatio;
    spec.enemyId = masterEnemy ? masterEnemy->Id() : 0;
    spec.isBoss = isBoss;
    spec.shouldHitShockwave = shouldHitShockwave;
    // Sortie may refuse by returning no value; otherwise its value becomes the z of the request,
    // while x and y come from the character's row.
    const std::optional<float> sortie = soldier->Sortie(spec);
    if (!sortie) {
        BattlePoolManager::Of(node->GetRuntime()).DeleteCharacter(node);
        return {};
    }
    const float z = *sortie;
    node->SetActive(true);
    soldier->SpawnEffect();
    if (arenaSlotController) arenaSlotController->ChangeIconState(index, ArenaIconState::Sortie);
    // By value: the soldier may outlive its source.
    soldier->OnDie = [held = engine::Ref<BattleSoldier>(soldier), manager = battleManager,
                      character = characterId,
                      key = masterStageEnemy ? masterStageEnemy->Id() : std::int64_t{0},
                      arenaIndex = arenaSlotController ? index : std::int64_t{-1}] {
        if (BattleSoldier* s = held.Get()) OnDead(*s, manager.Get(), character, key, arenaIndex);
    };
    return {Vornex::SoldierRequest(soldier, {position.x, position.y, z}, {0, 1, 1})};
}

// Uses nothing of the dispatcher, just what the callback captured. The node is given back first
// and still serves for the scene searches below, so DeleteCharacter must leave it in the scene.
void EnemyDispatcher::OnDead(BattleSoldier& soldier, Vornex::BattleManager* manager,
                             std::int64_t characterId, std::int64_t key, std::int64_t arenaIndex) {
    engine::Node* node = soldier.GetNode();
    engine::Runtime& runtime = node->GetRuntime();
    BattlePoolManager::Of(runtime).DeleteCharacter(node);
    MediatorBetweenBattleAndResult::Of(runtime).AdditionTheDefeatedEnemy(characterId, 1);
    if (manager)
        if (EnemyStandbyManager* standby = EnemyStandbyManager::Of(*manager))
            standby->AddDeadEnemyCountByKey(key);
    if (arenaIndex >= 0)
        if (IArenaSlotController* arena = FindInScene<IArenaSlotController>(*node))
            arena->ChangeIconState(arenaIndex, ArenaIconState::Dead);
    EffectManager* effects = FindInScene<EffectManager>(*node);
    // The labels are collected before any is returned: DeleteEffect moves a label to the pool
    // root, which would shift the child indices in the middle of the loop. Left in place, they
    // would stay with the pooled figure.
    std::vector<engine::Node*> labels;
    for (std::size_t i = 0; i < node->ChildCount(); ++i)
        if (node->GetChild(i)->Name() == SoldierEffectManager::kDamageLabelName)
            labels.push_back(node->GetChild(i));
    for (engine::Node* label : labels)
        if (effects) effects->DeleteEffect(label);
}

// ---- source ----

EnemySource::EnemySource(Vornex::BattleManager& battleManager,
                         std::vector<std::shared_ptr<Vornex::SoldierSourceEntry>> entries)
    : SoldierSource(InstallQueue(battleManager), std::move(entries)), manager(&battleManager) {}

void EnemySource::ImportFromStageEnemyEntities(
    const std::vector<std::shared_ptr<MasterStageEnemyEntity>>& entries, BattleSoldier* enemyBase,
    float spawnPositionX) {
    Vornex::BattleManager* m = manager.Get();
    if (!m) return;
    // The base's health at this moment becomes the 100% that later ratios are measured against, so
    // the entries belong before the base takes damage. Imported at 8000 of 10000, a border of 0.5
    // would be met at 4000 and not at 5000.
    const int baseHp = enemyBase ? enemyBase->Hp() : 0;
    for (const auto& row : entries) {
        if (!row) continue;
        AddEntry(std::make_shared<Vornex::SoldierSourceEntry>(
            EnemySourceTrigger::CreateFromStageEnemyEntity(*row, enemyBase, baseHp),
            EnemyDispatcher::CreateFromStageEnemyEntity(*m, *row, spawnPositionX)));
    }
}

void EnemySource::SortieEnemyForArenaBattle(BattleSoldier* enemyBase, float spawnPositionX) {
    Vornex::BattleManager* m = manager.Get();
    if (!m) return;
    const int baseHp = enemyBase ? enemyBase->Hp() : 0;
    // One entry per arena slot, 0 to 4. Slots are not checked here; an empty one yields no soldier
    // when its turn comes.
    for (int i = 0; i < 5; ++i)
        AddEntry(std::make_shared<Vornex::SoldierSourceEntry>(
            EnemySourceTrigger::CreateArenaEnemySourceTrigger(i, enemyBase, baseHp),
            EnemyDispatcher::CreateArenaEnemyDispatcher(*m, i, spawnPositionX)));
}

void EnemySource::SortieEnemyForDebug(BattleSoldier* enemyBase, float spawnPositionX, int enemyId) {
    Vornex::BattleManager* m = manager.Get();
    if (!m) return;
    const int baseHp = enemyBase ? enemyBase->Hp() : 0;
    // The entry id is 0, and enemyId may name an enemy row or, if there is none, a character.
    AddEntry(std::make_shared<Vornex::SoldierSourceEntry>(
        EnemySourceTrigger::CreateDebugEnemySourceTrigger(enemyBase, baseHp),
        EnemyDispatcher::CreateDebugEnemyDispatcher(*m, 0, spawnPositionX, enemyId)));
}

}  // namespace Tarvik
