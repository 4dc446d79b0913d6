// Frame timing of the current runtime: scaled and unscaled steps, frame count, real time.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled time since start-up, as of the start of this frame.
    static double TimeSinceStart();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

// The clock state a Runtime owns; Time reads the current runtime's.
struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace engine
