// The master loader's entries of the ability, scenario, skill, stage and tips tables.
#include "game/data/master/MasterLoaderTablesStage.h"

#include "game/data/master/MasterLoaderTable.h"

namespace Tarvik {

TARVIK_MASTER_STAGE_TABLES(TARVIK_MASTER_LOADER_TABLE)

}  // namespace Tarvik
