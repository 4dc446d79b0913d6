// The battle screen's arithmetic on master values given in ten-thousandths: exact, so a
// factor of 1.05 on 100 gives 105 and never 104.
#pragma once

#include <cmath>
#include <cstdint>

namespace Tarvik::BattleScreenRules {

// value ÷ 10000.
inline double Ratio(std::int32_t value) {
    return static_cast<double>(value) / 10000.0;
}

// The whole part of base × factor, the factor taken to four decimals.
inline int Scale(int base, double factor) {
    const std::int64_t tenThousandths = std::llround(factor * 10000.0);
    return static_cast<int>(static_cast<std::int64_t>(base) * tenThousandths / 10000);
}

// The whole part of amount × ability ÷ 10000.
inline int ScaleByAbility(int amount, std::int32_t ability) {
    return static_cast<int>(static_cast<std::int64_t>(amount) * ability / 10000);
}

}  // namespace Tarvik::BattleScreenRules
