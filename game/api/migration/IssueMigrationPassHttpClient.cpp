/*
 * Supplies the password as the only request data for issuing a migration pass.
 */
#include "game/profile/api/IssueMigrationPassHttpClient.h"

#include "game/api/session/AccountHooks.h"

namespace Tarvik {

engine::JsonDict IssueMigrationPassHttpClient::RequestData() const {
    return {{"Password", AccountHooks::Text(password)}};
}

}  // namespace Tarvik
