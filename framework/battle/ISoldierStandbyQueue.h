// The queue between the spawn sources and the field: fired entries wait here to be released.
#pragma once

#include <memory>

namespace Vornex {

class BattleManager;
class SoldierSourceEntry;

class ISoldierStandbyQueue {
public:
    virtual ~ISoldierStandbyQueue() = default;
    // Empties the queue (and what the game keeps per entry) for a new source.
    virtual void Initialize(BattleManager& battleManager) = 0;
    virtual void Add(std::shared_ptr<SoldierSourceEntry> entry) = 0;
    // Releases what may enter the field this frame.
    virtual void Update() = 0;
};

}  // namespace Vornex
