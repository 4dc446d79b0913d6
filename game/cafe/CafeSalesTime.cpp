/*
 * Derives the state of the player's outing from its end time and the server clock, and writes
 * spans of ticks as text. State builds on RemainingTicks, whose empty result counts as ended once
 * a place is set.
 */
#include "game/cafe/CafeSalesTime.h"

#include <algorithm>
#include <cstdio>

#include "framework/ext/DateTime.h"
#include "framework/time/ServerTime.h"
#include "game/data/user/UserBasicInfoEntity.h"

namespace Tarvik {

std::optional<std::int64_t> CafeSalesTime::RemainingTicks(const UserBasicInfoEntity* user) {
    if (!user) return std::nullopt;
    const auto& text = user->SalesEndTimeText();
    if (!text) return std::nullopt;
    // Read from the text itself: the row's cached date keeps its last good value when a
    // reply brings a text that is no date.
    auto end = Vornex::DateTime::TryParse(*text);
    if (!end) return std::nullopt;
    // Negative once the end has passed; callers rely on the sign.
    return end->TicksSince(Vornex::ServerTime::Now());
}

CafeSalesState CafeSalesTime::State(const UserBasicInfoEntity* user) {
    if (!user || user->SalesPlaceId() == 0) return CafeSalesState::Before;
    auto left = RemainingTicks(user);
    return left && *left > 0 ? CafeSalesState::Working : CafeSalesState::Ended;
}

std::string CafeSalesTime::DurationText(std::int64_t ticks) {
    constexpr std::int64_t kMinute = 60 * kTicksPerSecond;
    constexpr std::int64_t kHour = 60 * kMinute;
    // Whole days are dropped by the remainder: 93,784 seconds are 26 hours, 3 minutes and 4
    // seconds and read 2時間03分04秒. Division keeps the sign, so max turns negative parts into 0.
    const std::int64_t hours = std::max<std::int64_t>(0, ticks / kHour % 24);
    const std::int64_t minutes = std::max<std::int64_t>(0, ticks / kMinute % 60);
    const std::int64_t seconds = std::max<std::int64_t>(0, ticks / kTicksPerSecond % 60);
    char text[64];
    std::snprintf(text, sizeof text, "%lld時間%02lld分%02lld秒", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

}  // namespace Tarvik
