// Reads the device tables from their files at the title and empties them on a reset.
#pragma once

#include <vector>

#include "engine/rx/ObservableType.h"
#include "game/data/TableLoadStep.h"

namespace Tarvik {

class LocalDataLoader {
public:
    LocalDataLoader() = delete;

    // The six device tables in a fixed order; the notice list is saved but never read back.
    // A damaged file is set aside and answered, its table kept, and the load goes on.
    static std::vector<DamagedTable> Load();
    // Once no reply's table write is pending, empties the same tables in memory and emits;
    // files untouched. The Temp tables are not cleared.
    static engine::rx::Observable<engine::rx::Unit> Delete();
    static void DeleteNow();
};

}  // namespace Tarvik
