/*
 * Runs a stage for each stage-group table that the filter lets through.
 */
#include "bench/master_stages/MasterStagesPart.h"
#include "game/data/master/MasterLoaderTablesStage.h"

void master_stages::RunStageTables(const std::string& folder, int stage, const TableFilter& only) {
    TARVIK_MASTER_STAGE_TABLES(MASTER_STAGES_RUN_)
}
