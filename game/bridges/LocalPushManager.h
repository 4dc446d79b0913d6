// The local-notification bridge.
#pragma once

namespace Tarvik {

class LocalPushManager {
public:
    LocalPushManager() = delete;
    static void Initialize();
};

}  // namespace Tarvik
