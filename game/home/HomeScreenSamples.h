// How Home's reveal of a character received for the first time is filled for its picture.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::HomeScreenSamples {

// The present box's reveal of the first character of the world's first-time rows.
void RevealPresentCharacter(engine::Runtime& runtime);

}  // namespace Tarvik::HomeScreenSamples
