// Which of the screen stack's lists a level lives in, with its predicates.
#pragma once

#include <cstdint>

namespace Vornex {

enum class LevelType : std::int32_t {
    Common = 0,
    Main = 1,
    Sub = 2,
};

class ExLevelType {
public:
    static constexpr bool IsCommon(LevelType type) { return type == LevelType::Common; }
    static constexpr bool IsMain(LevelType type) { return type == LevelType::Main; }
    static constexpr bool IsSub(LevelType type) { return type == LevelType::Sub; }
};

}  // namespace Vornex
