/*
 * Adds up defeated enemies in a plain vector, searched from the front, so that the order of first
 * defeat is kept.
 */
#include "game/shell/presenter/MediatorBetweenBattleAndResult.h"

#include "engine/runtime/Runtime.h"

namespace Tarvik {

MediatorBetweenBattleAndResult& MediatorBetweenBattleAndResult::Of(engine::Runtime& runtime) {
    return runtime.Service<MediatorBetweenBattleAndResult>();
}

void MediatorBetweenBattleAndResult::AdditionTheDefeatedEnemy(std::int64_t characterId, int count) {
    for (auto& [id, n] : defeatedEnemies)
        if (id == characterId) {
            // A known id keeps its place: (7,1), (9,2) plus two more of 7 gives (7,3), (9,2).
            n += count;
            return;
        }
    defeatedEnemies.emplace_back(characterId, count);
}

}  // namespace Tarvik
