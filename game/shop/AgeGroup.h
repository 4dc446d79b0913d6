// The age bracket that limits a player's monthly spending; 0 means none chosen yet.
#pragma once

#include <cstdint>

namespace Tarvik {

enum class AgeGroup : std::int32_t {
    FifteenAndUnder = 1,
    SixteenToNineteen = 2,
    TwentyAndOver = 3
};

struct AgeGroupExtensions {
    static bool IsFifteenAndUnder(std::int32_t v) { return v == 1; }
    static bool IsSixteenToNineteen(std::int32_t v) { return v == 2; }
    static bool IsTwentyAndOver(std::int32_t v) { return v == 3; }
};

}  // namespace Tarvik
