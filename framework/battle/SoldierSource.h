// A battle's spawn source: entries that pair a trigger (when) with a dispatcher (what).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/battle/SoldierDispatcher.h"

namespace Vornex {

class BattleManager;

class ISoldierSourceTrigger {
public:
    virtual ~ISoldierSourceTrigger() = default;
    // Polled once per frame; true when the entry fires now.
    virtual bool ShouldDispatchSoldiers(BattleManager& battleManager) = 0;
    // How often the trigger was armed (the game's triggers: 2 after the first firing).
    virtual int GetPulledCount() = 0;
};

class SoldierSourceEntry {
public:
    SoldierSourceEntry(std::shared_ptr<ISoldierSourceTrigger> trigger,
                       std::shared_ptr<SoldierDispatcher> dispatcher)
        : Trigger(std::move(trigger)), Dispatcher(std::move(dispatcher)) {}
    std::shared_ptr<ISoldierSourceTrigger> Trigger;
    std::shared_ptr<SoldierDispatcher> Dispatcher;
};

class SoldierSource {
public:
    // Empties the manager's standby queue for this source.
    SoldierSource(BattleManager& battleManager,
                  std::vector<std::shared_ptr<SoldierSourceEntry>> entries = {});

    int Count() const { return static_cast<int>(entryList.size()); }
    void AddEntry(std::shared_ptr<SoldierSourceEntry> entry);
    void RemoveEntry(const std::shared_ptr<SoldierSourceEntry>& entry);
    const std::shared_ptr<SoldierSourceEntry>& GetEntryAtIndex(int index) const;
    // Queues every entry that fires this frame, then lets the queue release.
    void Update();

private:
    engine::Ref<BattleManager> battleManager;
    std::vector<std::shared_ptr<SoldierSourceEntry>> entryList;
};

}  // namespace Vornex
