// Makes the arena's components known to the component registry.
#pragma once

namespace Tarvik {

void RegisterArenaTypes();

}  // namespace Tarvik
