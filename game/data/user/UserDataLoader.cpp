#include "game/data/user/UserDataLoader.h"

#include "engine/core/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/rx/Observable.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserReplyFrame.h"

namespace Tarvik {

namespace {

// The device record is read before it is changed, so its other settings survive; a device
// record that cannot be read itself is left to the device loader.
void FlagFullSync() {
    auto failure = TableLoadStep::Load<LocalUserRepository>();
    if (failure) return;
    try {
        LocalUserRepository::SaveShouldGetUserData(true);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UserDataLoader: could not flag the full sync: ") +
                           e.what());
    }
}

}  // namespace

std::vector<DamagedTable> UserDataLoader::Load() {
    engine::AssertMainThread("UserDataLoader::Load");
    // The exploration, achievement and two advert reward tables are never read from a file
    // and stay empty.
    std::vector<DamagedTable> damaged;
    LoadRun1(damaged);
    LoadRun2(damaged);
    LoadRun3(damaged);
    LoadRun4(damaged);
    LoadRun5(damaged);
    if (!damaged.empty()) FlagFullSync();
    return damaged;
}

engine::rx::Observable<engine::rx::Unit> UserDataLoader::Delete() {
    return UserReplyFrame::WhenIdle().Select([](const engine::rx::Unit& unit) {
        DeleteNow();
        return unit;
    });
}

void UserDataLoader::DeleteNow() {
    engine::AssertMainThread("UserDataLoader::Delete");
    DeleteRun1();
    DeleteRun2();
    DeleteRun3();
    DeleteRun4();
    DeleteRun5();
}

}  // namespace Tarvik
