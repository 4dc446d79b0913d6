/*
 * Keeps the screen's size, density and sleep setting as plain values in a service of the current
 * runtime; each getter reads back what the last setter stored there, or the default.
 */
#include "engine/render/Screen.h"

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {
// The screen of one runtime: every runtime starts at the default size.
struct ScreenState {
    explicit ScreenState(Runtime&) {}
    int width = 1136;
    int height = 640;
    float dpi = 326;
    int sleepTimeout = SleepTimeout::SystemSetting;
};
ScreenState& State() {
    return Runtime::Get().Service<ScreenState>();
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}
void Screen::SetResolution(int width, int height) {
    // Zero and negative sizes become 1, so SetResolution(0, 640) leaves 1 by 640.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
int Screen::SleepTimeoutSetting() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

}  // namespace engine
