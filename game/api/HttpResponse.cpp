/*
 * Turns the text of a game-server reply into a checked HttpResponse or an exception. Parse reads
 * the param object in two stages: errors and resultCode first, which decide whether the server
 * refused the call, then the keys that only an accepted reply must carry. Values are held in
 * locals until the last check has passed, and then the server clock and the members are written
 * together. KeepSessionId is a separate, later step for the caller, because it changes the stored
 * session.
 */
#include "game/api/HttpResponse.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "framework/ext/DateTime.h"
#include "framework/time/ServerTime.h"
#include "game/api/TarvikException.h"
#include "game/data/local/LocalUserRepository.h"

namespace Tarvik {

namespace {

// Tells a missing key from one that is present with null: only the missing one throws. The
// reference points into the parsed tree and is valid only as long as that tree.
const engine::JsonValue& Require(const engine::JsonDict& param, std::string_view key) {
    const engine::JsonValue* value = param.Find(key);
    if (!value) throw ReplyFormatError("reply envelope lacks \"" + std::string(key) + "\"");
    return *value;
}

// Text or null; any other kind is unreadable.
std::optional<std::string> TextOrNull(const engine::JsonValue& value, std::string_view key) {
    if (value.IsNull()) return std::nullopt;
    if (!value.IsString())
        throw ReplyFormatError("reply envelope's \"" + std::string(key) + "\" is no text");
    return value.AsString();
}

bool InIntRange(double v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

std::optional<int> HttpResponse::ReadResultCode(const engine::JsonValue& value) {
    if (value.IsInteger()) {
        std::int64_t v = value.AsInteger();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.IsDouble()) {
        double v = value.AsDouble();
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined. 3.0 gives 3, while 3.5 fails the trunc comparison.
        if (!std::isfinite(v) || std::trunc(v) != v || !InIntRange(v)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.IsString()) {
        const std::string& text = value.AsString();
        const char* first = text.data();
        const char* last = first + text.size();
        // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over here:
        // "+22" reads as 22.
        if (first != last && *first == '+') ++first;
        int v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        // The whole text must be used up: "22 " or "22a" stops early and gives nothing, as do
        // empty text and a number beyond int.
        if (ec != std::errc() || end != last || first == last) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

HttpResponse& HttpResponse::Parse(const engine::WebRequest& request) {
    auto* handler = request.GetDownloadHandler();
    // A request without a download handler is parsed as empty text instead of being dereferenced.
    return Parse(handler ? handler->Text() : std::string());
}

HttpResponse& HttpResponse::Parse(std::string_view body) {
    engine::JsonValue top;
    try {
        top = engine::Json::Parse(body);
    } catch (const engine::JsonParseError&) {
        throw ReplyFormatError("reply body is not JSON");
    }
    if (!top.IsDict()) throw ReplyFormatError("reply body is no JSON object");
    const engine::JsonValue* paramValue = top.AsDict()->Find("param");
    if (!paramValue || !paramValue->IsDict()) throw ReplyFormatError("reply has no param object");
    const engine::JsonDict& param = *paramValue->AsDict();

    // The key has to be there, but a null value leaves this pointer empty, which the tests below
    // read as no errors.
    const engine::JsonDictPtr& errors = Require(param, "errors").AsDict();
    std::optional<int> code = ReadResultCode(Require(param, "resultCode"));
    if (!code) throw ReplyFormatError("reply's resultCode is no integer");
    const auto resultCode = static_cast<ResultCodeType>(*code);

    // Comes before the checks of supported, serverTime, sessionId and result, so a refusal that
    // lacks those keys is still reported with its own code. Code 22 with null errors throws with
    // the table's text for 22; if errors holds a text under "message", that text replaces it.
    if (*code != 0 || (errors && !errors->empty())) {
        // The server has judged the call: a code always fails as itself, whatever errors holds.
        std::string message = ResultCodeTypeExtensions::DialogMessage(resultCode);
        std::string stackTrace;
        if (errors) {
            if (auto* m = errors->Find("message"); m && m->IsString()) message = m->AsString();
            if (auto* s = errors->Find("stackTrace"); s && s->IsString())
                stackTrace = s->AsString();
        }
        throw TarvikException(resultCode, std::move(message), std::move(stackTrace));
    }

    std::optional<std::string> supported = TextOrNull(Require(param, "supported"), "supported");
    const engine::JsonValue& time = Require(param, "serverTime");
    // TryParse is only a test here; the text itself goes to ServerTime::Initialize once the
    // remaining keys have passed.
    if (!time.IsString() || !Vornex::DateTime::TryParse(time.AsString()))
        throw ReplyFormatError("reply's serverTime is no date-time text");
    std::optional<std::string> sessionId = TextOrNull(Require(param, "sessionId"), "sessionId");
    if (sessionId && sessionId->size() > kMaxSessionIdLength)
        throw ReplyFormatError("reply's sessionId is longer than any session id");
    const engine::JsonValue& result = Require(param, "result");

    // Everything is read: only now does the reply change the device.
    Vornex::ServerTime::Initialize(time.AsString());
    // An exception thrown by a check above leaves these members with the values they had before
    // the call.
    supported_ = std::move(supported);
    resultCode_ = resultCode;
    sessionId_ = std::move(sessionId);
    result_ = result;
    return *this;
}

void HttpResponse::KeepSessionId() const {
    LocalUserRepository::SaveSessionId(sessionId_);
}

}  // namespace Tarvik
