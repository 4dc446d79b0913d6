/*
 * Checks a café reply for its account row and throws when there is none.
 */
#include "game/cafe/CafeSalesHttpClients.h"

#include "game/api/HttpResponse.h"

namespace Tarvik {

void CafeSalesReplyCheck::RequireAccountRow(const HttpResponse& reply) {
    const auto& result = reply.Result();
    const engine::JsonValue* rows = result ? result->Find("userBasicInfo") : nullptr;
    // The order matters: front() may run only on a list already known to be non-empty.
    if (!rows || !rows->IsList() || rows->AsList()->empty() || !rows->AsList()->front().IsDict())
        throw ReplyFormatError("reply lacks the account row \"userBasicInfo\"");
}

}  // namespace Tarvik
