#include "game/api/migration/MigrationReplyCheck.h"

#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "framework/ext/DateTime.h"
#include "framework/time/ServerTime.h"
#include "game/api/HttpResponse.h"

namespace Tarvik {

namespace {

bool IsText(const engine::JsonValue* value) {
    return value && value->IsString() && !value->AsString().empty();
}

// The result of a body that the pipeline would read as a success, or null.
const engine::JsonDict* SuccessResult(const engine::JsonValue& top) {
    const engine::JsonDictPtr& dict = top.AsDict();
    if (!dict) return nullptr;
    const engine::JsonValue* param = dict->Find("param");
    if (!param || !param->IsDict()) return nullptr;
    const engine::JsonValue* code = param->AsDict()->Find("resultCode");
    const engine::JsonValue* errors = param->AsDict()->Find("errors");
    if (!code || !errors) return nullptr;
    std::optional<int> value = HttpResponse::ReadResultCode(*code);
    if (!value || *value != 0) return nullptr;
    if (errors->IsDict() && !errors->AsDict()->empty()) return nullptr;
    const engine::JsonValue* result = param->AsDict()->Find("result");
    if (!result) return nullptr;
    static const engine::JsonDict kEmpty;
    return result->IsDict() ? result->AsDict().get() : &kEmpty;
}

}  // namespace

void MigrationReplyCheck::CheckBody(const std::string& body, ResultCheck check) {
    engine::JsonValue top;
    try {
        top = engine::Json::Parse(body);
    } catch (const std::exception&) {
        return;  // the pipeline refuses it as unreadable
    }
    const engine::JsonDict* result = SuccessResult(top);
    if (!result) return;
    try {
        check(*result);
    } catch (const ReplyFormatError&) {
        // The server's clock stands whatever the reply lacked: a retry then reads as a new
        // call, not as the lost reply's. Nothing else of the reply is kept.
        const engine::JsonValue* time = top.AsDict()->At("param").AsDict()->Find("serverTime");
        if (time && time->IsString() && Vornex::DateTime::TryParse(time->AsString()))
            Vornex::ServerTime::Initialize(time->AsString());
        throw;
    }
}

engine::rx::Observable<MigrationReplyCheck::RequestPtr> MigrationReplyCheck::Guard(
    engine::rx::Observable<RequestPtr> source, ResultCheck check) {
    return source.Select([check](const RequestPtr& request) {
        const long status = request->ResponseCode();
        if (!request->IsNetworkError() && status >= 200 && status < 300)
            if (auto* handler = request->GetDownloadHandler()) CheckBody(handler->Text(), check);
        return request;
    });
}

void MigrationReplyCheck::RequireUuid(const engine::JsonDict& result) {
    if (!IsText(result.Find("uuid")))
        throw ReplyFormatError("ExecuteMigration: the reply's result carries no uuid");
}

}  // namespace Tarvik
