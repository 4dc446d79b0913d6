// What the gallery's pictures of the profile and settings screens show, set up as the game
// hands it to them.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::ProfileGallery {

// The credits page as the settings menu opens it.
void SampleWebPage(engine::Runtime& runtime);

}  // namespace Tarvik::ProfileGallery
