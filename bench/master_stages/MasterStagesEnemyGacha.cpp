/*
 * Runs a stage for each table of the enemy and gacha group the filter accepts.
 */
#include "bench/master_stages/MasterStagesPart.h"
#include "game/data/master/MasterLoaderTablesEnemyGacha.h"

void master_stages::RunEnemyGachaTables(const std::string& folder, int stage,
                                        const TableFilter& only) {
    TARVIK_MASTER_ENEMY_GACHA_TABLES(MASTER_STAGES_RUN_)
}
