/*
 * Answers connectivity questions by comparing the engine's current reachability with each link
 * type, and fetches the public address through ObservableWebRequest, whose sending loop in turn
 * asks IsConnectNetwork.
 */
#include "framework/network/NetworkUtil.h"

#include "engine/net/NetworkReachability.h"
#include "engine/runtime/Runtime.h"
#include "framework/network/ObservableWebRequest.h"

namespace Vornex::Network {

namespace {
using engine::NetworkReachability;

// The echo service's address, per runtime.
struct NetworkUtilSettings {
    explicit NetworkUtilSettings(engine::Runtime&) {}
    std::string globalIpUrl = "https://api.ipify.org/";
};
}  // namespace

bool NetworkUtil::IsConnectNetwork() {
    return IsCarrierConnectNetwork() || IsLocalAreaConnectNetwork();
}

bool NetworkUtil::IsCarrierConnectNetwork() {
    return engine::Network::InternetReachability() ==
           NetworkReachability::ReachableViaCarrierDataNetwork;
}

bool NetworkUtil::IsLocalAreaConnectNetwork() {
    return engine::Network::InternetReachability() ==
           NetworkReachability::ReachableViaLocalAreaNetwork;
}

engine::rx::Observable<std::string> NetworkUtil::GetGlobalIPAddressAsObservable() {
    // The address is copied at the call, so a later SetGlobalIPAddressUrl affects later calls but
    // not a stream already returned.
    const std::string url = engine::Runtime::Get().Service<NetworkUtilSettings>().globalIpUrl;
    // No progress receiver is passed, so a subscription dropped at the timeout does not stop the
    // transfer itself.
    return ObservableWebRequest::Get(url).Timeout(5.0, engine::rx::TimeClock::Real);
}

void NetworkUtil::SetGlobalIPAddressUrl(std::string url) {
    engine::Runtime::Get().Service<NetworkUtilSettings>().globalIpUrl = std::move(url);
}

}  // namespace Vornex::Network
