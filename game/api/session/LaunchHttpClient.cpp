/*
 * Sends the platform number and the account id, null when none was given.
 */
#include "game/api/session/LaunchHttpClient.h"

#include "game/api/session/AccountHooks.h"

namespace Tarvik {

engine::JsonDict LaunchHttpClient::RequestData() const {
    return {{"Platform", platform}, {"Uuid", AccountHooks::Text(uuid)}};
}

}  // namespace Tarvik
