// One stage of the master load run over every table, one translation unit per loader group so
// that no one of them instantiates the binding code of all the tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::rx {
class WorkerPool;
}

namespace master_stages {

// 0 reads each file, 1 deciphers it in place with the class's kept key, 2 parses the JSON
// alone (simdjson's document, nothing built: the limit), 3 parses and binds the rows as the
// load does (straight from the document, into one block of rows), 4 the former path for
// comparison: the whole text built as engine values first, then each row bound from them;
// 5 reads, deciphers and takes the former path, one table after another; 6 loads the table
// through its repository's own load, on this thread; 7 the load's limit: one sized read of the
// file, its decipher and simdjson's document of it, nothing bound.
// Without a filter, the tables the loader fills.
using TableFilter = std::function<bool(std::string_view tableName)>;
void RunAllTables(const std::string& folder, int stage, const TableFilter& only = {});
// The stage for each table the loader fills, each table a job of the pool, the largest files
// posted first as the loader posts them; returns when every job is done.
void RunAllTablesOnPool(const std::string& folder, int stage, engine::rx::WorkerPool& pool);

void RunArenaCafeTables(const std::string& folder, int stage, const TableFilter& only);
void RunCharacterTables(const std::string& folder, int stage, const TableFilter& only);
void RunEnemyGachaTables(const std::string& folder, int stage, const TableFilter& only);
void RunItemMissionTables(const std::string& folder, int stage, const TableFilter& only);
void RunStageTables(const std::string& folder, int stage, const TableFilter& only);

}  // namespace master_stages
