// Whether the device can reach the network, and over which kind of link.
#pragma once

#include <string>

#include "engine/rx/Observable.h"

namespace Vornex::Network {

class NetworkUtil {
public:
    NetworkUtil() = delete;
    // Carrier data or local area network.
    static bool IsConnectNetwork();
    static bool IsCarrierConnectNetwork();
    static bool IsLocalAreaConnectNetwork();
    // The device's public address from the echo service (a setting); a TimeoutException after
    // five real seconds without an answer.
    static engine::rx::Observable<std::string> GetGlobalIPAddressAsObservable();
    static void SetGlobalIPAddressUrl(std::string url);
};

}  // namespace Vornex::Network
