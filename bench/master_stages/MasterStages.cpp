#include "bench/master_stages/MasterStages.h"

#include <algorithm>
#include <array>

#include "game/data/master/MasterLoaderTable.h"

namespace master_stages {

namespace {

#define MASTER_STAGES_NAME_(Name) #Name,
constexpr std::array kLoadedTables{TARVIK_MASTER_LOADED_TABLES(MASTER_STAGES_NAME_)};
#undef MASTER_STAGES_NAME_

bool IsLoaded(std::string_view name) {
    return std::find(kLoadedTables.begin(), kLoadedTables.end(), name) != kLoadedTables.end();
}

}  // namespace

void RunAllTables(const std::string& folder, int stage, const TableFilter& only) {
    const TableFilter filter = only ? only : TableFilter(IsLoaded);
    RunArenaCafeTables(folder, stage, filter);
    RunCharacterTables(folder, stage, filter);
    RunEnemyGachaTables(folder, stage, filter);
    RunItemMissionTables(folder, stage, filter);
    RunStageTables(folder, stage, filter);
}

}  // namespace master_stages
