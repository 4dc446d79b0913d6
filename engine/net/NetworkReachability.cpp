/*
 * Keeps the reachability as one setting of the runtime, read and written here;
 * WebRequest::SendWebRequest reads it and fails a request without starting a transfer when it is
 * NotReachable.
 */
#include "engine/net/NetworkReachability.h"

#include "engine/runtime/RuntimeSetting.h"

namespace engine {
namespace {
struct ReachabilityTag {
    static constexpr const char* kName = "the network reachability";
    static NetworkReachability Default() {
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
};
using Reachability = RuntimeSetting<ReachabilityTag>;
}  // namespace

NetworkReachability Network::InternetReachability() {
    return Reachability::Get();
}
void Network::SetInternetReachability(NetworkReachability r) {
    Reachability::Set(r);
}

}  // namespace engine
