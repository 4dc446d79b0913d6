/*
 * Loads and empties one fixed list of device tables, both on the main thread. Load gathers a
 * record for each damaged file while going through the whole list. Delete waits for the reply
 * frame to be idle and then runs DeleteNow, which empties the tables at once.
 */
#include "game/data/local/LocalDataLoader.h"

#include "engine/runtime/MainThread.h"
#include "engine/rx/Observable.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/user/UserReplyFrame.h"

namespace Tarvik {

namespace {
using DeviceTables = TableLoadList<LocalUserRepository, LocalBattleRepository,
                                   LocalUserNoticeRepository, LocalUserSettingReository,
                                   LocalUserBeaconReceiveRepository, LocalLastApiRepository>;
}  // namespace

std::vector<DamagedTable> LocalDataLoader::Load() {
    engine::AssertMainThread("LocalDataLoader::Load");
    std::vector<DamagedTable> damaged;
    DeviceTables::Load(damaged);
    return damaged;
}

engine::rx::Observable<engine::rx::Unit> LocalDataLoader::Delete() {
    // The tables are emptied inside the Select step, so nothing is deleted until the idle signal
    // passes through it.
    return UserReplyFrame::WhenIdle().Select([](const engine::rx::Unit& unit) {
        DeleteNow();
        return unit;
    });
}

// Does not wait for pending replies; a direct caller has to know that none is left.
void LocalDataLoader::DeleteNow() {
    engine::AssertMainThread("LocalDataLoader::Delete");
    DeviceTables::DeleteAll();
}

}  // namespace Tarvik
