#include "game/profile/transfer/MigrationAssistant.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/Observable.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"
#include "game/data/local/LocalDataLoader.h"
#include "game/data/user/UserDataLoader.h"

namespace Tarvik {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSetAside = "transfer-set-aside";
constexpr const char* kDiscarded = "transfer-discarded";

fs::path Root() {
    auto root = Vornex::PathManager::PersistentDataPath();
    if (!root || root->empty())
        throw std::logic_error("MigrationAssistant: the persistent data folder is not known");
    return fs::path(*root);
}

// The two folders a take-over replaces, live.
std::vector<fs::path> LiveFolders() {
    return {fs::path(Vornex::SaveLocationConstants::UserData()),
            fs::path(Vornex::SaveLocationConstants::LocalData())};
}

void RemoveAll(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) throw fs::filesystem_error("MigrationAssistant: cannot remove", path, ec);
}

// Each set-aside folder back in its live place, over whatever stands there; then the empty
// set-aside folder goes. Safe to run again after a kill at any step.
bool PutBack() {
    const fs::path aside = Root() / kSetAside;
    if (!fs::exists(aside)) return false;
    for (const fs::path& live : LiveFolders()) {
        const fs::path kept = aside / live.filename();
        if (!fs::exists(kept)) continue;
        RemoveAll(live);
        fs::rename(kept, live);
    }
    RemoveAll(aside);
    return true;
}

void LoadTables() {
    for (const auto& damaged : UserDataLoader::Load())
        engine::Log::Warning("transfer: " + damaged.table + " is damaged: " + damaged.error);
    for (const auto& damaged : LocalDataLoader::Load())
        engine::Log::Warning("transfer: " + damaged.table + " is damaged: " + damaged.error);
}

// Once no reply's table write is pending, the tables are emptied in memory.
engine::Task EmptyTables() {
    auto users = UserDataLoader::Delete();
    co_await users;
    auto device = LocalDataLoader::Delete();
    co_await device;
}

}  // namespace

engine::Task MigrationAssistant::ClearLocalData() {
    co_await EmptyTables();
    Vornex::ExIO::DeleteAllFilesAndDirectories(Vornex::SaveLocationConstants::UserData());
    Vornex::ExIO::DeleteAllFilesAndDirectories(Vornex::SaveLocationConstants::LocalData());
}

std::string MigrationAssistant::SetAsideFolder() {
    return (Root() / kSetAside).string();
}

bool MigrationAssistant::HasSetAsideData() {
    return fs::exists(Root() / kSetAside);
}

engine::Task MigrationAssistant::SetAsideLocalData(std::shared_ptr<bool> setAside) {
    *setAside = false;
    co_await EmptyTables();
    try {
        // Data of an earlier take-over that never finished is the device's own: back first.
        PutBack();
        const fs::path aside = Root() / kSetAside;
        fs::create_directories(aside);
        for (const fs::path& live : LiveFolders())
            if (fs::exists(live)) fs::rename(live, aside / live.filename());
        *setAside = true;
    } catch (const fs::filesystem_error& e) {
        // A folder that would not move: whatever moved goes back, and the device plays on.
        engine::Log::Warning(std::string("transfer: the data could not be set aside: ") + e.what());
        PutBack();
        LoadTables();
    }
}

engine::Task MigrationAssistant::RestoreLocalData() {
    co_await EmptyTables();
    PutBack();
    LoadTables();
}

void MigrationAssistant::DiscardSetAsideData() {
    const fs::path aside = Root() / kSetAside;
    const fs::path discarded = Root() / kDiscarded;
    RemoveAll(discarded);
    if (fs::exists(aside)) fs::rename(aside, discarded);
    RemoveAll(discarded);
}

bool MigrationAssistant::RestoreInterrupted() {
    // A runtime without a data folder has nothing set aside.
    auto root = Vornex::PathManager::PersistentDataPath();
    if (!root || root->empty()) return false;
    RemoveAll(Root() / kDiscarded);
    if (!PutBack()) return false;
    engine::Log::Warning("transfer: an unfinished take-over was undone; the device's data is back");
    return true;
}

}  // namespace Tarvik
