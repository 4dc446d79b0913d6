/*
 * Holds fired entries in arrival order and turns at most one per update into soldiers, so three
 * entries queued together take three updates.
 */
#include "framework/battle/SoldierStandbyQueue.h"

#include "framework/battle/BattleManager.h"
#include "framework/battle/SoldierSource.h"

namespace Vornex {

void SoldierStandbyQueue::Initialize(BattleManager& manager) {
    battleManager = &manager;
    queue.clear();
}

void SoldierStandbyQueue::Add(std::shared_ptr<SoldierSourceEntry> entry) {
    if (entry) queue.push_back(std::move(entry));
}

void SoldierStandbyQueue::Update() {
    if (!battleManager || queue.empty()) return;
    std::shared_ptr<SoldierSourceEntry> entry = std::move(queue.front());
    // Popped before dispatching, so entries added meanwhile can't disturb it.
    queue.pop_front();
    // An entry without a dispatcher still uses up this update.
    if (!entry->Dispatcher) return;
    for (auto& request : entry->Dispatcher->Dispatch(battleManager->Random()))
        battleManager->AddSoldier(request);
}

}  // namespace Vornex
