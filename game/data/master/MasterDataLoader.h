// Fills the master tables from their downloaded files at the title and after each content
// download: each table whole or unchanged, the damaged ones reported for a fresh download.
#pragma once

#include <string>
#include <vector>

namespace engine::rx {
class WorkerPool;
}

namespace Tarvik {

class MasterDataLoader {
public:
    MasterDataLoader() = delete;

    // Reads the loaded tables' files from the downloaded-files folder and returns the names of
    // the tables whose file exists but does not decipher or parse. Those tables keep their
    // rows, and their files are dropped from the device's download record so the next content
    // check fetches them again. A table without a file keeps its rows. Main thread; the files
    // are prepared in parallel on the worker pool and the rows put in place on this thread,
    // in load order, before it returns.
    static std::vector<std::string> Load();
    static std::vector<std::string> Load(const std::string& folder);
    // The same on that pool, or every file on the calling thread when it is null.
    static std::vector<std::string> Load(const std::string& folder, engine::rx::WorkerPool* pool);
    // Empties the tables it clears in memory; files are not touched.
    static void Delete();

    // The table names in load order, and in the order Delete empties them.
    static std::vector<std::string> LoadOrder();
    static std::vector<std::string> DeleteOrder();
};

}  // namespace Tarvik
