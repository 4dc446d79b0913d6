// The enemy side's standby queue of one battle: fired entries wait here, one enters per
// frame, a first appearance before all others, and none but first appearances while 50 or
// more enemies stand on the field. Also the battle's kill counts per stage entry. It is the
// battle manager's queue, so it is emptied with each new source and goes with its battle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/battle/ISoldierStandbyQueue.h"

namespace Vornex {
class BattleManager;
}

namespace Tarvik {

class EnemyStandbyManager : public Vornex::ISoldierStandbyQueue {
public:
    static constexpr int kFieldLimit = 49;

    // The battle's enemy queue, installed when it has another; never null.
    static EnemyStandbyManager& Install(Vornex::BattleManager& battleManager);
    // The battle's enemy queue, or null when it uses another.
    static EnemyStandbyManager* Of(Vornex::BattleManager& battleManager);

    void Initialize(Vornex::BattleManager& battleManager) override;
    void Add(std::shared_ptr<Vornex::SoldierSourceEntry> entry) override;
    void Update() override;

    void AddDeadEnemyCountByKey(std::int64_t key) { ++deadEnemyDictionary[key]; }
    int GetDeadEnemyCountByKey(std::int64_t key) const;
    bool AnyEnemyDead() const { return !deadEnemyDictionary.empty(); }
    std::size_t StandbyCount() const { return standbyEnemyList.size(); }

private:
    void Dispatch(std::size_t index);

    std::map<std::int64_t, int> deadEnemyDictionary;
    std::vector<std::shared_ptr<Vornex::SoldierSourceEntry>> standbyEnemyList;
    engine::Ref<Vornex::BattleManager> battleManager;
};

}  // namespace Tarvik
