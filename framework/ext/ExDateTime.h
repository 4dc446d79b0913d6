// Date-times to and from Unix time (whole seconds since 1970-01-01 00:00:00 UTC).
#pragma once

#include "framework/ext/CultureInfo.h"
#include "framework/ext/DateTime.h"

namespace Vornex {

class ExDateTime {
public:
    ExDateTime() = delete;

    static const DateTime UNIX_EPOCH;

    // Compares the instant only, not the kind.
    static bool IsUnixEpoch(const DateTime& dateTime) { return dateTime == UNIX_EPOCH; }
    // Converted to UTC (a time not marked UTC is device-local), floored to whole seconds.
    static double ToEpochSeconds(const DateTime& dateTime);
    static double SecondsSinceEpoch() { return ToEpochSeconds(DateTime::UtcNow()); }
    // The instant in device-local time.
    static DateTime FromEpochSeconds(double seconds) {
        return UNIX_EPOCH.AddSeconds(seconds).ToLocalTime();
    }
    static const CultureInfo& CultureIfno() { return CultureInfo::CurrentCulture(); }
};

}  // namespace Vornex
