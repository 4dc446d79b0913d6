// The title's table work: loading every table at start, and emptying another account's rows.
// Apart from the screen's flow, since the loaders' per-table code is heavy to compile.
#include <string>

#include "engine/core/Log.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"
#include "game/data/local/LocalDataLoader.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterDataLoader.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserDataLoader.h"
#include "game/profile/transfer/MigrationAssistant.h"
#include "game/shell/levels/title/TitlePresenter.h"

namespace Tarvik {

void TitlePresenter::LoadTables() {
    // A take-over killed half-way leaves the device's own data set aside: back first.
    MigrationAssistant::RestoreInterrupted();
    LoadMasterTables();
    auto damagedUser = UserDataLoader::Load();
    auto damagedDevice = LocalDataLoader::Load();
    for (const auto& damaged : damagedUser)
        engine::Log::Warning("title: " + damaged.table + " is damaged: " + damaged.error);
    for (const auto& damaged : damagedDevice)
        engine::Log::Warning("title: " + damaged.table + " is damaged: " + damaged.error);
    // A damaged file counts as missing, and so does an account without its row: the next
    // login brings the whole state again.
    if (!damagedUser.empty() || !damagedDevice.empty() ||
        !UserBasicInfoRepository::GetCurrentUser())
        LocalUserRepository::SaveShouldGetUserData(true);
}

void TitlePresenter::LoadMasterTables() {
    for (const std::string& table : MasterDataLoader::Load())
        engine::Log::Warning("title: the master table " + table + " is fetched anew");
}

engine::Task TitlePresenter::DeleteUserTables() {
    auto emptied = UserDataLoader::Delete();
    co_await emptied;
    Vornex::ExIO::DeleteAllFilesAndDirectories(Vornex::SaveLocationConstants::UserData());
}

}  // namespace Tarvik
