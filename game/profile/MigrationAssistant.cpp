/*
 * Runs the wipe as one fixed sequence: the user loader's delete is awaited, then the device
 * loader's, and only after both are the two save folders emptied.
 */
#include "game/profile/MigrationAssistant.h"

#include "engine/rx/Observable.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"
#include "game/data/local/LocalDataLoader.h"
#include "game/data/user/UserDataLoader.h"

namespace Tarvik {

engine::Task MigrationAssistant::ClearLocalData() {
    auto users = UserDataLoader::Delete();
    co_await users;
    auto device = LocalDataLoader::Delete();
    co_await device;
    Vornex::ExIO::DeleteAllFilesAndDirectories(Vornex::SaveLocationConstants::UserData());
    Vornex::ExIO::DeleteAllFilesAndDirectories(Vornex::SaveLocationConstants::LocalData());
}

}  // namespace Tarvik
