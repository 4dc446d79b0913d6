// Base of every master table: read-only rows loaded whole from the downloaded, enciphered file
// named after the table class, in two steps (prepare anywhere, swap on the owning thread).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/rx/ObservableType.h"
#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/data/TableFile.h"
#include "framework/data/TableStreams.h"
#include "framework/ext/ExIO.h"

namespace Tarvik {

// What one table's prepare step produced: whether a file with content was found, and its rows
// parsed and bound. Copyable, so it can travel from a worker to the main thread.
template <class TEntity>
struct MasterRows {
    bool found = false;
    std::vector<std::shared_ptr<TEntity>> rows;
};

// A prepared load of some table, its type erased: Swap() puts the rows in place.
struct PreparedMasterTable {
    std::string tableName;
    std::function<void()> swap;
    void Swap() const {
        if (swap) swap();
    }
};

template <class TEntity, class KRepository>
class MasterRepositoryBase : public Vornex::RepositoryBase<TEntity, KRepository> {
public:
    using Base = Vornex::RepositoryBase<TEntity, KRepository>;
    using MasterBase = Base;
    using typename Base::EntityPtr;
    using typename Base::RowList;
    using Prepared = MasterRows<TEntity>;

    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::MasterData();
    }

    // The downloaded-files folder, where the content download keeps the master files.
    static std::string DownloadFolder() { return Vornex::SaveLocationConstants::AssetBundle(); }

    // The file name, the password and the salt are SHA-1 texts of the class names, exactly as
    // the server derives them for the files it makes. They only obscure the files; they
    // protect nothing, since anyone holding the client can derive them too.
    static const std::string& FileName() { return Base::FileBaseName(); }

    // Step one: reads, deciphers, parses and binds the table's file into a new row list.
    // Touches no table and no shared state, so it may run on a worker. No file, or a file
    // with no content: found is false. A file that does not decipher or parse, or a row that
    // is no object or holds a value its column cannot take: TableFileError naming the table.
    static Prepared Prepare(const std::string& folder) {
        Prepared out;
        auto text = Vornex::TableFile::ReadNamed(true, folder, FileName(), Base::CipherKey(),
                                                 Base::TableName());
        if (text.empty()) return out;
        // Master rows are replaced only as a whole table, so they share one allocation.
        out.rows = Base::RowsFromJson(text, "the file of " + Base::TableName(),
                                      Vornex::RowAllocation::OneBlock);
        out.found = true;
        return out;
    }

    // Step two, on the thread that owns the tables: the prepared rows replace the table's
    // rows (an empty data list empties it); nothing found leaves them as they were.
    static void Swap(Prepared prepared) {
        if (!prepared.found) return;
        Base::EntityList() = std::move(prepared.rows);
    }

    // Both steps for a loader that prepares many tables at once and swaps them together.
    static PreparedMasterTable PrepareForSwap(const std::string& folder) {
        auto prepared = std::make_shared<Prepared>(Prepare(folder));
        return {Base::TableName(), [prepared] { Swap(std::move(*prepared)); }};
    }

    // Reads the table's file from the downloaded-files folder and replaces the rows; the rows
    // stay as they were when there is no file or the file is damaged (then TableFileError).
    static void LoadSync() { Swap(Prepare(DownloadFolder())); }
    static void LoadSync(const std::string& folder) { Swap(Prepare(folder)); }

    // Prepares on a worker, swaps on the main thread, then emits one unit and completes there;
    // a damaged file ends the stream with its TableFileError and leaves the rows.
    static engine::rx::Observable<engine::rx::Unit> LoadAsync() {
        return LoadAsync(DownloadFolder());
    }
    static engine::rx::Observable<engine::rx::Unit> LoadAsync(std::string folder) {
        return Vornex::TableStreams::ReadThenApply([folder]() -> std::function<void()> {
            auto prepared = std::make_shared<Prepared>(Prepare(folder));
            return [prepared] { Swap(std::move(*prepared)); };
        });
    }
};

}  // namespace Tarvik
