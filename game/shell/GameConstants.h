// Fixed values shared by many screens: the press scales of animated buttons.
#pragma once

#include "engine/core/Math.h"

namespace Tarvik {

class GameConstants {
public:
    GameConstants() = delete;

    class Vector {
    public:
        Vector() = delete;
        // Scale of a pressed animated button, and after its release.
        static constexpr engine::Vector3 TapDownDefaultVector{0.9f, 0.9f, 1.0f};
        static constexpr engine::Vector3 TapUpDefaultVecor{1.0f, 1.0f, 1.0f};
    };
};

}  // namespace Tarvik
