/*
 * Keeps fired spawn entries in arrival order and turns at most one per Update into soldiers on the
 * battle manager. Initialize clears the list and the kill counts and stores the manager; until it
 * has run, Update does nothing. Install can be called repeatedly, as it hands back a queue that is
 * already in place.
 */
#include "game/battle/EnemyStandbyManager.h"

#include "framework/battle/BattleManager.h"
#include "framework/battle/SoldierSource.h"

namespace Tarvik {

EnemyStandbyManager& EnemyStandbyManager::Install(Vornex::BattleManager& manager) {
    if (EnemyStandbyManager* existing = Of(manager)) return *existing;
    auto queue = std::make_unique<EnemyStandbyManager>();
    // Taken before the move, because queue is null afterwards.
    EnemyStandbyManager& made = *queue;
    manager.SetStandbyQueue(std::move(queue));
    return made;
}

EnemyStandbyManager* EnemyStandbyManager::Of(Vornex::BattleManager& manager) {
    return dynamic_cast<EnemyStandbyManager*>(&manager.StandbyQueue());
}

void EnemyStandbyManager::Initialize(Vornex::BattleManager& manager) {
    deadEnemyDictionary.clear();
    standbyEnemyList.clear();
    battleManager = &manager;
}

void EnemyStandbyManager::Add(std::shared_ptr<Vornex::SoldierSourceEntry> entry) {
    if (entry) standbyEnemyList.push_back(std::move(entry));
}

int EnemyStandbyManager::GetDeadEnemyCountByKey(std::int64_t key) const {
    // A lookup with [] would insert a zero count here, and AnyEnemyDead would then answer true
    // without a kill.
    auto it = deadEnemyDictionary.find(key);
    return it == deadEnemyDictionary.end() ? 0 : it->second;
}

void EnemyStandbyManager::Update() {
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager || standbyEnemyList.empty()) return;
    for (std::size_t i = 0; i < standbyEnemyList.size(); ++i) {
        const auto& trigger = standbyEnemyList[i]->Trigger;
        if (trigger && trigger->GetPulledCount() == 2) return Dispatch(i);
    }
    const auto enemies =
        manager->GetSoldierController().GetSoldierListWidthTag(Vornex::SoldierTag::Enemy);
    // With 49 enemies one more enters and makes 50; at 50 the entry stays queued for a later
    // frame.
    if (static_cast<int>(enemies.size()) > kFieldLimit) return;
    Dispatch(0);
}

void EnemyStandbyManager::Dispatch(std::size_t index) {
    // This copy keeps the entry alive past the erase. An entry without a dispatcher is dropped, so
    // it cannot block the front.
    std::shared_ptr<Vornex::SoldierSourceEntry> entry = standbyEnemyList[index];
    standbyEnemyList.erase(standbyEnemyList.begin() + static_cast<std::ptrdiff_t>(index));
    Vornex::BattleManager* manager = battleManager.Get();
    if (!entry->Dispatcher || !manager) return;
    for (auto& request : entry->Dispatcher->Dispatch(manager->Random()))
        manager->AddSoldier(request);
}

}  // namespace Tarvik
