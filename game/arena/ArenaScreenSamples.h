// The arena's pictures: the arena battle set out from the arena home, its rivals on the field
// and on the side panel.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::ArenaScreenSamples {

// The player's start on the arena home, through the departure, until the rivals have come out.
bool StartArenaBattle(engine::Runtime& runtime);

}  // namespace Tarvik::ArenaScreenSamples
