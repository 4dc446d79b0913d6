// The month and day wheels' rules of a birthday: the days a month offers (February 28) and the
// four-digit text "MMDD"; dates no calendar has are refused.
#pragma once

#include <string>
#include <string_view>

namespace Tarvik {

class BirthdayRules {
public:
    BirthdayRules() = delete;
    // The last 0-based day page of a 0-based month page; February always ends on the 28th.
    static int LastDayPage(int monthPage);
    // "MMDD" of the 1-based month and day.
    static std::string BirthdayText(int month, int day);
    // A composed text of a day the wheels may show for an instant but no month has
    // ("0229" included: February offers 28 days).
    static bool IsRefused(std::string_view birthday);
};

}  // namespace Tarvik
