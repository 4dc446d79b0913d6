// The device's network reachability, a setting the platform (or a test) decides.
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
