// Reads the user tables from their files at the title and empties them on a reset.
#pragma once

#include <vector>

#include "engine/rx/ObservableType.h"
#include "game/data/TableLoadStep.h"

namespace Tarvik {

class UserDataLoader {
public:
    UserDataLoader() = delete;

    // Every user table that has a file, one after the other in a fixed order. A missing or
    // empty file leaves its table; a damaged one is set aside and answered, its table kept,
    // and the load goes on (the next login then fetches everything: shouldGetUserData).
    static std::vector<DamagedTable> Load();
    // Once no reply's table write is pending (so none lands in a wiped folder), empties the
    // same tables in memory, in the same order, and emits; the files are not touched.
    static engine::rx::Observable<engine::rx::Unit> Delete();
    // The emptying itself, for a caller that knows no write is pending.
    static void DeleteNow();

private:
    // The tables in their load order, in five runs, each run in its own file
    // (UserDataLoaderTables<N>.cpp) so that no one file instantiates every table.
    static void LoadRun1(std::vector<DamagedTable>& damaged);
    static void LoadRun2(std::vector<DamagedTable>& damaged);
    static void LoadRun3(std::vector<DamagedTable>& damaged);
    static void LoadRun4(std::vector<DamagedTable>& damaged);
    static void LoadRun5(std::vector<DamagedTable>& damaged);
    static void DeleteRun1();
    static void DeleteRun2();
    static void DeleteRun3();
    static void DeleteRun4();
    static void DeleteRun5();
};

}  // namespace Tarvik
