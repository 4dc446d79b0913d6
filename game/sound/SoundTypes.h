// Registers the sound components by class name.
#pragma once

namespace Tarvik {

void RegisterSoundTypes();

}  // namespace Tarvik
