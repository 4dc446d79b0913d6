// The game's clock: the server time of the last successful reply, advanced by real time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/time/DateTimeField.h"

namespace Vornex {

class ServerTime {
public:
    // Re-bases on a reply's time text; the device's own clock and time zone play no part.
    // A text that is no date keeps the previous base and its stamp, and throws
    // DateTimeFormatError.
    static void Initialize(std::string_view timeStamp);
    static void Initialize(const DateTime& dateTime);
    // The minimum date before the first re-base; afterwards the base plus the real seconds
    // elapsed since it.
    static DateTime Now();
    static const std::optional<std::string>& GetBaseServerTimeStamp();
    // Back to unset, as at start-up.
    static void Reset();
};

}  // namespace Vornex
