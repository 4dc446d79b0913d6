#include "engine/net/NetworkReachability.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
}

NetworkReachability Network::InternetReachability() {
    return reachability.load();
}
void Network::SetInternetReachability(NetworkReachability r) {
    reachability.store(r);
}

}  // namespace engine
