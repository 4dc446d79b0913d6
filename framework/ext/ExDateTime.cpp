#include "framework/ext/ExDateTime.h"

#include <cmath>

namespace Vornex {

const DateTime ExDateTime::UNIX_EPOCH(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);

double ExDateTime::ToEpochSeconds(const DateTime& dateTime) {
    std::int64_t ticks = dateTime.ToUniversalTime().TicksSince(UNIX_EPOCH);
    // Whole seconds toward minus infinity, in integers so no precision is lost on the way.
    std::int64_t seconds = ticks / DateTime::kTicksPerSecond;
    if (ticks % DateTime::kTicksPerSecond < 0) --seconds;
    return static_cast<double>(seconds);
}

}  // namespace Vornex
