// The client's screens (one per LevelState name the chain reaches) and its five scenes.
#pragma once

namespace engine {
class Node;
class Runtime;
}  // namespace engine

namespace Tarvik {

// Registers every screen built in code: its header title and presenter; views are
// synthesized from the presenters' fields and laid out in bands that never overlap.
void RegisterClientScreens();

// The five scenes; "TarvikBoot" holds the boot component and the fade overlay.
void RegisterClientScenes(engine::Runtime& runtime);

// Gives a synthesized view a canvas and each button a rectangle and a graphic, in a row of
// its band (0 main screens, 1 the common level, 2 pop-ups).
void LayOutSynthesizedView(engine::Node& root, int band);

}  // namespace Tarvik
