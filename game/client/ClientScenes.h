// The client's five scenes; "TarvikBoot" holds the boot component and the fade overlay.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik {

void RegisterClientScenes(engine::Runtime& runtime);

}  // namespace Tarvik
