// A box-shaped collider for ray casts into the 3D scene; axis-aligned in world space.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Ray;

class BoxCollider : public Component {
    ENGINE_COMPONENT(BoxCollider)
public:
    // Local centre and size, scaled by the node's lossy scale; rotation is not applied.
    Vector3 center;
    Vector3 size = Vector3::One();

    // Distance along the ray to the first hit, or a negative value when it misses.
    float Intersect(const Ray& ray) const;
};

}  // namespace engine
