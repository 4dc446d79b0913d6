// The download pop-up's state for its picture: a device that a content update has passed by.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::DownloadScreenSamples {

// The server's list as the device last fetched it, and the device's copies of its last few
// bundles one revision older: the difference the pop-up names is those bundles as the list
// sizes them (the Download screen pictured after it fetches them again).
void PassAnUpdateBy(engine::Runtime& runtime);

}  // namespace Tarvik::DownloadScreenSamples
