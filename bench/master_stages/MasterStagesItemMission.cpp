/*
 * Runs a stage for each table of the item and mission group the filter accepts.
 */
#include "bench/master_stages/MasterStagesPart.h"
#include "game/data/master/MasterLoaderTablesItemMission.h"

void master_stages::RunItemMissionTables(const std::string& folder, int stage,
                                         const TableFilter& only) {
    TARVIK_MASTER_ITEM_MISSION_TABLES(MASTER_STAGES_RUN_)
}
