// The master table test steps for the item and mission tables of the loader's group.
#include "game/data/master/MasterLoaderTablesItemMission.h"
#include "tests/game/data/master/table_ops/MasterTableOpsImpl.h"

TARVIK_MASTER_ITEM_MISSION_TABLES(MASTER_TEST_INSTANTIATE_OPS)
