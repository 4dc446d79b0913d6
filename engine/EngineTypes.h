// Registers the engine's components by class name, so layouts can build them.
#pragma once

namespace engine {

// Safe to call more than once.
void RegisterTypes();

}  // namespace engine
