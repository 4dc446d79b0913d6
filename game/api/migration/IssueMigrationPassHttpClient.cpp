#include "game/api/migration/IssueMigrationPassHttpClient.h"

#include "game/api/migration/MigrationReplyCheck.h"
#include "game/api/session/AccountHooks.h"

namespace Tarvik {

engine::JsonDict IssueMigrationPassHttpClient::RequestData() const {
    return {{"Password", AccountHooks::Text(password)}};
}

engine::rx::Observable<TarvikHttpClient::ResponsePtr>
IssueMigrationPassHttpClient::WithErrorHandling(engine::rx::Observable<RequestPtr> source) {
    return TarvikHttpClient::WithErrorHandling(
        MigrationReplyCheck::Guard(std::move(source), &MigrationReplyCheck::RequireMigrateRow));
}

}  // namespace Tarvik
