// The frame type: the target frame rate in steps of 30 (2 at 60 frames per second).
#pragma once

#include "engine/runtime/Time.h"

namespace Tarvik {

class FrameUtility {
public:
    FrameUtility() = delete;
    static int GetFrameType() { return engine::Time::TargetFrameRate() / 30; }
};

}  // namespace Tarvik
