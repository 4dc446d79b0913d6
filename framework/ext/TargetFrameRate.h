// Fixes the frame rate: vertical synchronisation off, then 60 or 30 frames per second.
#pragma once

namespace Vornex {

class TargetFrameRate {
public:
    TargetFrameRate() = delete;
    static void Set60();
    static void Set30();
};

}  // namespace Vornex
