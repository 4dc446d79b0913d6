/*
 * Runs a stage for each table of the character group that the filter accepts.
 */
#include "bench/master_stages/MasterStagesPart.h"
#include "game/data/master/MasterLoaderTablesCharacter.h"

void master_stages::RunCharacterTables(const std::string& folder, int stage,
                                       const TableFilter& only) {
    TARVIK_MASTER_CHARACTER_TABLES(MASTER_STAGES_RUN_)
}
