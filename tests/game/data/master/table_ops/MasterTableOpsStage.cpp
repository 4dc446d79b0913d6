// The master table test steps for the ability, scenario, skill and stage tables of the loader's
// group.
#include "game/data/master/MasterLoaderTablesStage.h"
#include "tests/game/data/master/table_ops/MasterTableOpsImpl.h"

TARVIK_MASTER_STAGE_TABLES(MASTER_TEST_INSTANTIATE_OPS)
