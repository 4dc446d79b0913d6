// One game-server reply: the envelope checked whole, then the clock written; the session id is
// kept only once the client has accepted the reply.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"
#include "game/api/ResultCodeType.h"

namespace engine {
class WebRequest;
}

namespace Tarvik {

// A reply that cannot be read (not JSON, a missing or mistyped envelope key): treated like a
// transport failure. Its text names the defect, never the body.
class ReplyFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HttpResponse {
public:
    // Checks the whole envelope before writing anything. A failure code (or code 0 with a
    // non-empty errors object) is a TarvikException; an unreadable reply a ReplyFormatError.
    // On success the clock re-bases. A session id longer than any the server issues is
    // unreadable.
    HttpResponse& Parse(const engine::WebRequest& request);
    HttpResponse& Parse(std::string_view body);

    const std::optional<std::string>& Supported() const { return supported_; }
    ResultCodeType ResultCode() const { return resultCode_; }
    const std::optional<std::string>& SessionId() const { return sessionId_; }
    // Saves the reply's session id for the next request: called once the client has accepted
    // the reply, so a refused one leaves the device's session as it was.
    void KeepSessionId() const;
    static constexpr std::size_t kMaxSessionIdLength = 256;
    // param.result when it is an object, else null.
    const engine::JsonDictPtr& Result() const { return result_.AsDict(); }
    // param.result as sent (any kind).
    const engine::JsonValue& ResultValue() const { return result_; }

    // The result code of a value: an integer, a whole double or a whole-number text in the
    // 32-bit range; nothing for anything else.
    static std::optional<int> ReadResultCode(const engine::JsonValue& value);

private:
    std::optional<std::string> supported_;
    ResultCodeType resultCode_ = ResultCodeType::Dummy;
    std::optional<std::string> sessionId_;
    engine::JsonValue result_;
};

}  // namespace Tarvik
