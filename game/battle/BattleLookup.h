// Finds the battle scene's single components (manager, skill manager, camera, effect pool,
// battle screen) from any node of the scene.
#pragma once

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

namespace Tarvik {

// The first live component of that kind in the node's runtime, or null.
template <class T>
T* FindInScene(const engine::Node& from) {
    return from.GetRuntime().FindObjectOfType<T>();
}

}  // namespace Tarvik
