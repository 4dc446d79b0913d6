#include "framework/time/ServerTime.h"

#include "engine/runtime/Time.h"

namespace Vornex {

namespace {
// Main thread only, like every reader of the clock.
DateTime now;
float realtimeStartTime = 0;
std::optional<std::string> baseServerTimeStamp;
}  // namespace

void ServerTime::Initialize(std::string_view timeStamp) {
    // Parsed first: a text that is no date leaves the stamp of the last good base, which a
    // retry sends.
    DateTime parsed = DateTime::Parse(timeStamp);
    baseServerTimeStamp = std::string(timeStamp);
    now = parsed;
    realtimeStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

void ServerTime::Initialize(const DateTime& dateTime) {
    now = dateTime;
    realtimeStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

DateTime ServerTime::Now() {
    if (now == DateTime::MinValue()) return now;
    float elapsed = static_cast<float>(engine::Time::RealtimeSinceStartup()) - realtimeStartTime;
    return now.AddSeconds(static_cast<double>(elapsed));
}

const std::optional<std::string>& ServerTime::GetBaseServerTimeStamp() {
    return baseServerTimeStamp;
}

void ServerTime::Reset() {
    now = DateTime::MinValue();
    realtimeStartTime = 0;
    baseServerTimeStamp.reset();
}

}  // namespace Vornex
