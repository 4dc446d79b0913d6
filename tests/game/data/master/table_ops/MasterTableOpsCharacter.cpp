// The master table test steps for the character tables of the loader's group.
#include "game/data/master/MasterLoaderTablesCharacter.h"
#include "tests/game/data/master/table_ops/MasterTableOpsImpl.h"

TARVIK_MASTER_CHARACTER_TABLES(MASTER_TEST_INSTANTIATE_OPS)
