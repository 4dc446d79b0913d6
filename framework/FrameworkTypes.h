// Registers the framework's components by class name, so layouts can build them.
#pragma once

namespace Vornex {

// Safe to call more than once.
void RegisterTypes();

}  // namespace Vornex
