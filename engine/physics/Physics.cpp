/*
 * Finds the nearest BoxCollider a ray meets. Raycast makes the direction a unit vector, asks each
 * collider's Intersect for its distance and keeps the smallest one within maxDistance.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

namespace engine {

float BoxCollider::Intersect(const Ray& ray) const {
    const Node* node = GetNode();
    if (!node) return -1;
    Vector3 scale = node->LossyScale();
    Vector3 c = node->Position() + Vector3::Scale(center, scale);
    Vector3 half = Vector3::Scale(size, scale) * 0.5f;
    float lo[3] = {c.x - std::fabs(half.x), c.y - std::fabs(half.y), c.z - std::fabs(half.z)};
    float hi[3] = {c.x + std::fabs(half.x), c.y + std::fabs(half.y), c.z + std::fabs(half.z)};
    float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    // Each axis narrows the stretch of ray inside the box, and an empty stretch is a miss.
    // Starting at 0 rejects boxes behind the origin and gives 0 from inside. A unit cube at the
    // origin, seen from z = -5 along +z, has t1 = 4.5 and t2 = 5.5, so 4.5 is returned.
    float tMin = 0, tMax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return -1;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return -1;
    }
    return tMin;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    Vector3 dir = ray.direction.Normalized();
    Ray unit{ray.origin, dir};
    BoxCollider* best = nullptr;
    float bestDistance = maxDistance;
    for (BoxCollider* c : FindObjectsOfType<BoxCollider>()) {
        float t = c->Intersect(unit);
        // A hit exactly at maxDistance counts, and among equal distances the first collider found
        // stays.
        if (t >= 0 && t <= bestDistance && (!best || t < bestDistance)) {
            best = c;
            bestDistance = t;
        }
    }
    if (!best) return false;
    hit = {best, unit.GetPoint(bestDistance), bestDistance};
    return true;
}

}  // namespace engine
