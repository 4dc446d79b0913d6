// The request envelope of a game-server call, its URL and its form body.
#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"
#include "framework/ext/DateTime.h"

namespace Tarvik {

class RequestEnvelope {
public:
    RequestEnvelope() = delete;

    // ISO 8601 as the envelope carries it: "yyyy-MM-ddTHH:mm:ss", then up to seven fraction
    // digits without trailing zeros, then "Z" for UTC or the offset for local time.
    static std::string WriteDateTime(const Vornex::DateTime& time);
    // Versions, session id, the clock (its raw last stamp on a retry) and the API's data.
    static engine::JsonDict Build(const engine::JsonDict& data, bool isRetry);
    // "param=" and the compact JSON, percent-encoded so that "&", "+" and "=" survive.
    static std::string Body(const engine::JsonDict& envelope);
    // The base address joined with the API name, with the version query.
    static std::string Url(std::string_view api);
};

}  // namespace Tarvik
