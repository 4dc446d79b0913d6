/*
 * Picks a spawn's lane from the row's two line columns, drawing from the caller's generator or,
 * without one, from ExRandom.
 */
#include "game/data/master/MasterStageEnemyEntity.h"

#include "framework/random/ExRandom.h"

namespace Tarvik {

std::int32_t MasterStageEnemyEntity::GetSortieLane(Vornex::IRandom* random) const {
    if (sortieFrontLine <= sortieBackLine) return sortieBackLine;
    return random ? random->Next(sortieBackLine, sortieFrontLine)
                  : Vornex::ExRandom::Range(sortieBackLine, sortieFrontLine);
}

}  // namespace Tarvik
