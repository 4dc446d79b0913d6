#include "framework/time/ServerTime.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Vornex {

namespace {
// The server clock of one runtime, measured on its real-time clock. Main thread only, like every
// reader of the clock.
struct ServerClock {
    explicit ServerClock(engine::Runtime&) {}
    DateTime now;
    float realtimeStartTime = 0;
    std::optional<std::string> baseServerTimeStamp;
};
ServerClock& Clock() {
    return engine::Runtime::Get().Service<ServerClock>();
}
}  // namespace

void ServerTime::Initialize(std::string_view timeStamp) {
    // Parsed first: a text that is no date leaves the stamp of the last good base, which a
    // retry sends.
    DateTime parsed = DateTime::Parse(timeStamp);
    Clock().baseServerTimeStamp = std::string(timeStamp);
    Clock().now = parsed;
    Clock().realtimeStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

void ServerTime::Initialize(const DateTime& dateTime) {
    Clock().now = dateTime;
    Clock().realtimeStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

DateTime ServerTime::Now() {
    if (Clock().now == DateTime::MinValue()) return Clock().now;
    float elapsed =
        static_cast<float>(engine::Time::RealtimeSinceStartup()) - Clock().realtimeStartTime;
    return Clock().now.AddSeconds(static_cast<double>(elapsed));
}

const std::optional<std::string>& ServerTime::GetBaseServerTimeStamp() {
    return Clock().baseServerTimeStamp;
}

void ServerTime::Reset() {
    Clock().now = DateTime::MinValue();
    Clock().realtimeStartTime = 0;
    Clock().baseServerTimeStamp.reset();
}

}  // namespace Vornex
