#include "engine/render/Screen.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1136;
    int height = 640;
    float dpi = 326;
};
ScreenState& State() {
    static ScreenState state;
    return state;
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
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

}  // namespace engine
