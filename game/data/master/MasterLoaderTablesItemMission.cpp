// The master loader's entries of the constant, shop, item, login bonus and mission tables.
#include "game/data/master/MasterLoaderTablesItemMission.h"

#include "game/data/master/MasterLoaderTable.h"

namespace Tarvik {

TARVIK_MASTER_ITEM_MISSION_TABLES(TARVIK_MASTER_LOADER_TABLE)

}  // namespace Tarvik
