/*
 * Answers the birthday wheels' questions from fixed tables, without a year or a calendar.
 */
#include "game/shell/ui/validation/BirthdayRules.h"

#include <algorithm>
#include <array>

#include "framework/ext/ExString.h"

namespace Tarvik {

int BirthdayRules::LastDayPage(int monthPage) {
    // Pages are one less than the numbers shown: page 1 is February, whose last page 27 shows day
    // 28, and page 3 is April, whose 29 shows day 30. Any other page, even one out of range, gives
    // 30.
    switch (monthPage) {
        case 1:
            return 27;
        case 3:
        case 5:
        case 8:
        case 10:
            return 29;
        default:
            return 30;
    }
}

std::string BirthdayRules::BirthdayText(int month, int day) {
    return Vornex::ExString::D2ToString(month) + Vornex::ExString::D2ToString(day);
}

bool BirthdayRules::IsRefused(std::string_view birthday) {
    // An exact match against seven texts: "0431" is refused, while a text not listed here passes.
    static constexpr std::array<std::string_view, 7> kNoSuchDay = {"0229", "0230", "0231", "0431",
                                                                   "0631", "0931", "1131"};
    return std::find(kNoSuchDay.begin(), kNoSuchDay.end(), birthday) != kNoSuchDay.end();
}

}  // namespace Tarvik
