// The core's standby queue: releases the oldest fired entry, one per frame.
#pragma once

#include <deque>
#include <memory>

#include "framework/battle/ISoldierStandbyQueue.h"

namespace Vornex {

class SoldierStandbyQueue : public ISoldierStandbyQueue {
public:
    void Initialize(BattleManager& battleManager) override;
    void Add(std::shared_ptr<SoldierSourceEntry> entry) override;
    // Dispatches the oldest entry and puts each of its requests on the field.
    void Update() override;
    std::size_t Count() const { return queue.size(); }

private:
    BattleManager* battleManager = nullptr;
    std::deque<std::shared_ptr<SoldierSourceEntry>> queue;
};

}  // namespace Vornex
