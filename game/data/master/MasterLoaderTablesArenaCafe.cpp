// The master loader's entries of the admin, arena, beacon, café and campaign tables.
#include "game/data/master/MasterLoaderTablesArenaCafe.h"

#include "game/data/master/MasterLoaderTable.h"

namespace Tarvik {

TARVIK_MASTER_ARENA_CAFE_TABLES(TARVIK_MASTER_LOADER_TABLE)

}  // namespace Tarvik
