// A client that switches all UI input off while its request is in flight, in place of the
// loading indicator; input comes back however the request ends.
#pragma once

#include "framework/screens/LevelManager.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class InputLockedHttpClient : public TarvikHttpClient {
protected:
    void OnConnectStart() override { Vornex::LevelManager::SetActiveEventSystem(false); }
    void OnConnectFinish() override { Vornex::LevelManager::SetActiveEventSystem(true); }
};

}  // namespace Tarvik
