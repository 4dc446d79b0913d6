#include "framework/ext/ExVector.h"

#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace Vornex {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

Vector3 ExVector::Normalize(Vector3 v) {
    float m = v.Magnitude();
    return m > 0.00001f ? v / m : Vector3{};
}

bool ExVector::Approximately(float a, float b) {
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    return std::fabs(b - a) <
           std::fmax(0.000001f * std::fmax(std::fabs(a), std::fabs(b)), kEpsilon * 8);
}

Vector3 ExVector::GetAround(Vector3 origin, float radius) {
    int degrees = engine::Random::Range(-180, 180);
    return origin + Quaternion::AngleAxis(static_cast<float>(degrees), Vector3::Up()) *
                        Vector3::Forward() * radius;
}

float ExVector::GetAngle(Vector3 origin, Vector3 target) {
    float denominator = std::sqrt(origin.SqrMagnitude() * target.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    float cosine = engine::math::Clamp(Vector3::Dot(origin, target) / denominator, -1, 1);
    return std::acos(cosine) * 57.29578f;
}

Vector3 ExVector::Rotation(Vector3 origin, float x, float y, float z) {
    return Quaternion::Euler(x, y, z) * origin;
}

Vector3 ExVector::Rotation(Vector3 origin, Vector3 target, float angle) {
    Vector3 axis = Vector3::Cross(target, origin);
    // Parallel directions give no axis; turning about nothing leaves the target as it is.
    if (axis.SqrMagnitude() == 0) return target;
    return Quaternion::AngleAxis(angle, axis) * target;
}

Vector2 ExVector::RotateVector(Vector2 origin, float angle, bool) {
    float t = angle * 0.017453292f;
    float c = std::cos(t), s = std::sin(t);
    return {origin.x * c + origin.y * s, origin.y * c - origin.x * s};
}

Vector3 ExVector::NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized) {
    Vector3 d = isNormalized ? axisDirection : Normalize(axisDirection);
    return d * Vector3::Dot(point, d);
}

Vector3 ExVector::NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                     bool isNormalized) {
    Vector3 d = isNormalized ? lineDirection : Normalize(lineDirection);
    return pointOnLine + d * Vector3::Dot(point - pointOnLine, d);
}

bool ExVector::CrossLineCheck2D(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    float ta = (a.x - b.x) * (c.y - a.y) + (a.y - b.y) * (a.x - c.x);
    float tb = (a.x - b.x) * (d.y - a.y) + (a.y - b.y) * (a.x - d.x);
    float tc = (c.x - d.x) * (a.y - c.y) + (c.y - d.y) * (c.x - a.x);
    float td = (c.x - d.x) * (b.y - c.y) + (c.y - d.y) * (c.x - b.x);
    return ta * tb < 0 && tc * td < 0;
}

}  // namespace Vornex
