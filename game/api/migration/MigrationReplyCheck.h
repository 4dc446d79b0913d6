// Refuses a transfer reply that lacks what its caller needs before the reply is read into the
// device: a refused reply changes no table and leaves the saved session id as it was.
#pragma once

#include "engine/json/JsonValue.h"
#include "engine/rx/Observable.h"
#include "framework/network/ObservableWebRequest.h"

namespace Tarvik {

class MigrationReplyCheck {
public:
    MigrationReplyCheck() = delete;
    using RequestPtr = Vornex::Network::ObservableWebRequest::RequestPtr;
    // Throws ReplyFormatError when the success reply's result lacks a required value.
    using ResultCheck = void (*)(const engine::JsonDict& result);

    // The finished requests of source, each one whose body is a success envelope checked
    // first; error envelopes, error statuses and unreadable bodies pass on to the usual
    // judging.
    static engine::rx::Observable<RequestPtr> Guard(engine::rx::Observable<RequestPtr> source,
                                                    ResultCheck check);
    // Checks one reply body as Guard does.
    static void CheckBody(const std::string& body, ResultCheck check);

    // ExecuteMigration: result.uuid, a non-empty text.
    static void RequireUuid(const engine::JsonDict& result);
};

}  // namespace Tarvik
