// Registers the shell's components (views, dialogs, skeleton players) by class name.
#pragma once

namespace Tarvik {

void RegisterShellTypes();

}  // namespace Tarvik
