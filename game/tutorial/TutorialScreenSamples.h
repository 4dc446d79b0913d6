// Sample steps of the tutorial screens' gallery pictures.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::TutorialScreenSamples {

// Moves the entry on from the birthday to the name panel, as the birthday's reply does.
bool ShowNamePanel(engine::Runtime& runtime);

}  // namespace Tarvik::TutorialScreenSamples
