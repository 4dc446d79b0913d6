// The device's network reachability, a setting of the current runtime the platform (or a test)
// decides.
#pragma once

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Network {
public:
    // Local area network unless set otherwise.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
