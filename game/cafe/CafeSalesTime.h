// The state of the player's café outing against the server clock, and how the café screens
// write a time span.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tarvik {

class UserBasicInfoEntity;

enum class CafeSalesState { Before, Working, Ended };

class CafeSalesTime {
public:
    CafeSalesTime() = delete;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    // The end minus the server clock now, in ticks; none when there is no account row or its
    // end time does not read as a date (such an outing counts as ended).
    static std::optional<std::int64_t> RemainingTicks(const UserBasicInfoEntity* user);
    // Before without an outing; working while more than zero is left; ended at zero or less.
    static CafeSalesState State(const UserBasicInfoEntity* user);
    // "{0}時間{1}分{2}秒": hours 0 to 23, minutes and seconds with two digits; each part below
    // zero reads 0, so any span past the end reads 0時間00分00秒.
    static std::string DurationText(std::int64_t ticks);
    static std::string DurationText(const std::optional<std::int64_t>& ticks) {
        return DurationText(ticks.value_or(0));
    }
    // Whole seconds, truncated toward zero.
    static std::int64_t Seconds(std::int64_t ticks) { return ticks / kTicksPerSecond; }
};

}  // namespace Tarvik
