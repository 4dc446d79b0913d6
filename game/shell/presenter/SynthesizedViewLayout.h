// Places a view synthesized from a presenter's fields, for screens that have no layout yet.
#pragma once

namespace engine {
class Node;
}

namespace Tarvik {

// Where a synthesized view stands: its band of rows and its sorting order, and an optional
// step that dresses the view after its presenters are added.
struct SynthesizedLayout {
    static constexpr int kNone = -1;
    static constexpr int kMain = 0;
    static constexpr int kCommonLevel = 1;
    static constexpr int kPopup = 2;

    int band = kMain;
    void (*dress)(engine::Node& root) = nullptr;

    static constexpr SynthesizedLayout None() { return {kNone, nullptr}; }
    static constexpr SynthesizedLayout Popup() { return {kPopup, nullptr}; }
};

// Gives a synthesized view a canvas and each button a rectangle and a graphic, in a row of
// its band (0 main screens, 1 the common level, 2 pop-ups), so bands never overlap.
void LayOutSynthesizedView(engine::Node& root, int band);

}  // namespace Tarvik
