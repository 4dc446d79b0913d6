// The master loader's entries of the enemy, event, exchange, growth and gacha tables.
#include "game/data/master/MasterLoaderTablesEnemyGacha.h"

#include "game/data/master/MasterLoaderTable.h"

namespace Tarvik {

TARVIK_MASTER_ENEMY_GACHA_TABLES(TARVIK_MASTER_LOADER_TABLE)

}  // namespace Tarvik
