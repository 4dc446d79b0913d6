// Component-wise vector arithmetic, squared distances, rotations, projections and a crossing test.
#pragma once

#include "engine/core/Math.h"

namespace Vornex {

class ExVector {
public:
    ExVector() = delete;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static Vector3 ProductOneToOne(Vector3 origin, Vector3 factor) {
        return {origin.x * factor.x, origin.y * factor.y, origin.z * factor.z};
    }
    static Vector3 ProductOneToOne(Vector3 origin, float x, float y, float z) {
        return ProductOneToOne(origin, Vector3{x, y, z});
    }
    // Squared distances (no square root).
    static float GetDistance(Vector3 origin, Vector3 target) {
        return (origin - target).SqrMagnitude();
    }
    static float GetDistance2D(Vector3 origin, Vector3 target) {
        return GetDistance(SetY(origin, 0), SetY(target, 0));
    }
    static Vector3 GetTowardNormalizedVector(Vector3 origin, Vector3 target) {
        return Normalize(target - origin);
    }
    static Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }
    static Vector3 SuppressX(Vector3 v) { return Normalize(SetX(v, 0)); }
    static Vector3 SuppressY(Vector3 v) { return Normalize(SetY(v, 0)); }
    static Vector3 SuppressZ(Vector3 v) { return Normalize(SetZ(v, 0)); }
    // A random point on the horizontal circle of that radius, in whole degrees.
    static Vector3 GetAround(Vector3 origin, float radius);
    static Vector3 Add(Vector3 origin, Vector3 target) { return origin + target; }
    static Vector3 Subtraction(Vector3 origin, Vector3 target) { return origin - target; }
    // The unsigned angle between the two directions, 0 to 180 degrees.
    static float GetAngle(Vector3 origin, Vector3 target);
    static Vector3 Rotation(Vector3 origin, float x, float y, float z);
    // target turned by angle degrees about target x origin.
    static Vector3 Rotation(Vector3 origin, Vector3 target, float angle);
    static void Log(Vector3) {}
    static Vector2 XY(Vector3 v) { return {v.x, v.y}; }
    static Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
    static Vector2 YZ(Vector3 v) { return {v.y, v.z}; }
    // Clockwise for positive angles when y points up; the flag does not change the result.
    static Vector2 RotateVector(Vector2 origin, float angle, bool turn = false);
    static bool IsUniform(Vector3 v) { return Approximately(v.x, v.y) && Approximately(v.x, v.z); }
    static Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point,
                                      bool isNormalized = false);
    static Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                      bool isNormalized = false);
    // Whether segment ab crosses segment cd in the x-y plane; touching is no crossing.
    static bool CrossLineCheck2D(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

    // Zero for a length of at most 0.00001.
    static Vector3 Normalize(Vector3 v);
    static bool Approximately(float a, float b);
};

}  // namespace Vornex
