// The master table test steps for the enemy and gacha tables of the loader's group.
#include "game/data/master/MasterLoaderTablesEnemyGacha.h"
#include "tests/game/data/master/table_ops/MasterTableOpsImpl.h"

TARVIK_MASTER_ENEMY_GACHA_TABLES(MASTER_TEST_INSTANTIATE_OPS)
