// Display quality settings of the current runtime: how many vertical blanks a frame waits for
// (0 is off).
#pragma once

namespace engine {

class QualitySettings {
public:
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine
