#include "game/bridges/LocalPushManager.h"

#include "engine/sdk/Sdk.h"

namespace Tarvik {

void LocalPushManager::Initialize() {
    engine::Sdk::LocalNotification().Initialize();
}

}  // namespace Tarvik
