// Ray casts into the 3D scene against the enabled colliders on active nodes.
#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace engine {

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

class Physics {
public:
    // The nearest hit within maxDistance; false (hit untouched) when the ray meets nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
