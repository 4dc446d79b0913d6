/*
 * Keeps the list of spawn entries, polls their triggers on each update and passes those that fire
 * to the manager's standby queue, which decides when they are dispatched.
 */
#include "framework/battle/SoldierSource.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/battle/BattleManager.h"

namespace Vornex {

SoldierSource::SoldierSource(BattleManager& manager,
                             std::vector<std::shared_ptr<SoldierSourceEntry>> entries)
    : battleManager(&manager), entryList(std::move(entries)) {
    manager.StandbyQueue().Initialize(manager);
}

void SoldierSource::AddEntry(std::shared_ptr<SoldierSourceEntry> entry) {
    entryList.push_back(std::move(entry));
}

void SoldierSource::RemoveEntry(const std::shared_ptr<SoldierSourceEntry>& entry) {
    // Compares pointers, not contents, and erases the first match only; an entry that isn't listed
    // changes nothing.
    auto it = std::find(entryList.begin(), entryList.end(), entry);
    if (it != entryList.end()) entryList.erase(it);
}

const std::shared_ptr<SoldierSourceEntry>& SoldierSource::GetEntryAtIndex(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("SoldierSource.GetEntryAtIndex: index " + std::to_string(index) +
                                " outside 0.." + std::to_string(Count()));
    return entryList[static_cast<std::size_t>(index)];
}

void SoldierSource::Update() {
    BattleManager* manager = battleManager.Get();
    if (!manager) return;
    for (std::size_t i = 0; i < entryList.size(); ++i) {
        // The index and the copied pointer keep this step valid if a trigger adds or removes
        // entries while it is polled.
        std::shared_ptr<SoldierSourceEntry> entry = entryList[i];
        if (entry && entry->Trigger && entry->Trigger->ShouldDispatchSoldiers(*manager))
            manager->StandbyQueue().Add(entry);
    }
    // Runs even when nothing fired, so entries queued earlier still get their turn.
    manager->StandbyQueue().Update();
}

}  // namespace Vornex
