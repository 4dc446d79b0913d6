// One table's step of a data loader: read its file whole, or keep the table and set the file
// aside when it cannot be read.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ext/ExIO.h"

namespace Tarvik {

// A table whose file could not be deciphered or parsed.
struct DamagedTable {
    std::string table;
    std::string error;
};

class TableLoadStep {
public:
    TableLoadStep() = delete;

    // LoadSync(true) of the table. A file that fails leaves the rows as they were, is renamed
    // "<file>.damaged" (a free name: an older damaged copy is never replaced, and the next
    // save cannot overwrite it) and is answered.
    template <class KRepository>
    static std::optional<DamagedTable> Load() {
        try {
            KRepository::LoadSync(true);
            return std::nullopt;
        } catch (const std::exception& e) {
            DamagedTable damaged{KRepository::TableName(), e.what()};
            engine::Log::Error("the file of " + damaged.table +
                               " could not be read and was set aside: " + damaged.error);
            auto folder = KRepository::Get().SaveLocation();
            if (folder)
                SetAside(
                    Vornex::ExIO::PathCombine(*folder, KRepository::FileBaseName() + ".bytes"));
            return damaged;
        }
    }

private:
    static void SetAside(const std::string& path);
};

// A fixed list of tables loaded and emptied in its order.
template <class... Repos>
struct TableLoadList {
    static void Load(std::vector<DamagedTable>& damaged) {
        (
            [&] {
                if (auto failure = TableLoadStep::Load<Repos>()) damaged.push_back(*failure);
            }(),
            ...);
    }
    static void DeleteAll() { (Repos::DeleteAll(), ...); }
};

}  // namespace Tarvik
