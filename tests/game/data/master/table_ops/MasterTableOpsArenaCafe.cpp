// The master table test steps for the arena and cafe tables of the loader's group.
#include "game/data/master/MasterLoaderTablesArenaCafe.h"
#include "tests/game/data/master/table_ops/MasterTableOpsImpl.h"

TARVIK_MASTER_ARENA_CAFE_TABLES(MASTER_TEST_INSTANTIATE_OPS)
