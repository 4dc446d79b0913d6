/*
 * Forwards to the Clock owned by the runtime that Runtime::Get returns, so no timing state is kept
 * or computed here. The setters write straight into that clock.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Runtime.h"

namespace engine {

float Time::DeltaTime() {
    return Runtime::Get().GetClock().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Runtime::Get().GetClock().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return Runtime::Get().GetClock().time;
}
double Time::UnscaledTime() {
    return Runtime::Get().GetClock().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return Runtime::Get().GetClock().realtime;
}
float Time::TimeScale() {
    return Runtime::Get().GetClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales are stored as 0, so scaled time cannot be asked to run backwards: -0.5
    // becomes 0, while 2 stays 2.
    Runtime::Get().GetClock().timeScale = scale < 0 ? 0 : scale;
}
std::int64_t Time::FrameCount() {
    return Runtime::Get().GetClock().frameCount;
}
int Time::TargetFrameRate() {
    return Runtime::Get().GetClock().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Runtime::Get().GetClock().targetFrameRate = fps;
}

}  // namespace engine
