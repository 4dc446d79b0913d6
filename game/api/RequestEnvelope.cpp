/*
 * Builds what a game-server call sends: Build collects versions, session, clock and data into a
 * dictionary, Body turns that into the form text, and Url gives the address. Nothing is kept
 * between calls; session id, clock and base address are read afresh each time.
 */
#include "game/api/RequestEnvelope.h"

#include <cstdio>
#include <cstdlib>

#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "framework/ext/ExIO.h"
#include "framework/ext/ExString.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

std::string RequestEnvelope::WriteDateTime(const Vornex::DateTime& time) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.Year(), time.Month(),
                  time.Day(), time.Hour(), time.Minute(), time.Second());
    std::string out = text;
    std::int64_t fraction = time.Ticks() % Vornex::DateTime::kTicksPerSecond;
    // A remainder of 2500000 prints as ".2500000" and is cut to ".25". Zero is skipped, since
    // trimming it would leave a bare point.
    if (fraction != 0) {
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        std::string digits = text;
        while (digits.back() == '0') digits.pop_back();
        out += digits;
    }
    if (time.Kind() == Vornex::DateTimeKind::Utc) {
        out += 'Z';
    } else if (time.Kind() == Vornex::DateTimeKind::Local) {
        // The offset is looked up by UTC ticks, so the local time is converted first. The sign is
        // written apart from the digits: -210 minutes gives "-03:30". A time of neither kind gets
        // no suffix.
        std::int64_t minutes = Vornex::DateTime::LocalOffsetAtUtc(time.ToUniversalTime().Ticks()) /
                               (60 * Vornex::DateTime::kTicksPerSecond);
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                      static_cast<long long>(std::llabs(minutes) / 60),
                      static_cast<long long>(std::llabs(minutes) % 60));
        out += text;
    }
    return out;
}

engine::JsonDict RequestEnvelope::Build(const engine::JsonDict& data, bool isRetry) {
    // Stays JSON null when no session id is stored; the key is still sent.
    engine::JsonValue sessionId = nullptr;
    if (auto stored = LocalUserRepository::SessionId()) sessionId = *stored;
    engine::JsonValue serverTime = nullptr;
    // A first send carries the running clock. A retry repeats the last stamp as text, or null if
    // there is none yet.
    if (!isRetry) {
        serverTime = WriteDateTime(Vornex::ServerTime::Now());
    } else if (const auto& stamp = Vornex::ServerTime::GetBaseServerTimeStamp()) {
        serverTime = *stamp;
    }
    engine::JsonDict envelope;
    envelope.Set("MajorVersion", AppConfig::MajorVersion);
    envelope.Set("MinorVersion", AppConfig::MinorVersion);
    envelope.Set("Revision", AppConfig::Revision);
    envelope.Set("SessionId", sessionId);
    envelope.Set("ServerTime", serverTime);
    envelope.Set("Data", data);
    return envelope;
}

std::string RequestEnvelope::Body(const engine::JsonDict& envelope) {
    return "param=" + engine::WebRequest::EscapeUrl(engine::Json::Write(envelope));
}

std::string RequestEnvelope::Url(std::string_view api) {
    // The version numbers are the same AppConfig values that Build puts into the envelope, so
    // query and body agree.
    return Vornex::ExString::Format("{0}?MajorVersion={1}&MinorVersion={2}&Revision={3}",
                                    Vornex::ExIO::PathCombine(ApiManager::BaseUrl(), api),
                                    AppConfig::MajorVersion, AppConfig::MinorVersion,
                                    AppConfig::Revision);
}

}  // namespace Tarvik
