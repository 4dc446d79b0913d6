/*
 * Runs a stage for each arena and cafe table that the filter lets through.
 */
#include "bench/master_stages/MasterStagesPart.h"
#include "game/data/master/MasterLoaderTablesArenaCafe.h"

void master_stages::RunArenaCafeTables(const std::string& folder, int stage,
                                       const TableFilter& only) {
    TARVIK_MASTER_ARENA_CAFE_TABLES(MASTER_STAGES_RUN_)
}
