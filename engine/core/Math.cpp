/*
 * Works out the heavier vector, quaternion, colour and matrix arithmetic. Angles arrive in degrees
 * and become radians at the trigonometric calls, and rotations are taken to be unit quaternions.
 * TRS turns scaled axes with a quaternion to build a matrix, the matrix product chains such
 * matrices, and Inverse leads back the other way. Nothing is kept between calls; SmoothDamp hands
 * its velocity back to the caller.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Vector2 Vector2::Normalized() const {
    float m = Magnitude();
    // Lengths up to 0.00001 give the zero vector instead of a division by almost nothing, so
    // callers can't count on unit length.
    return m > 1e-5f ? *this / m : Vector2{};
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = math::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 Vector3::Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = math::Clamp01(t);
    return a + (b - a) * t;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about Y gives h = pi/4 and (0, 0.707, 0,
    // 0.707).
    float h = deg * math::kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
    Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
    Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix entries of Y*X*Z.
    float sinX = 2 * (w * x - y * z);
    float ex, ey, ez;
    // Near x = 90 or -90 the Y and Z turns share an axis, so Y takes the whole turn and Z is 0.
    // The limit also keeps asin inside its domain when rounding pushes sinX past 1.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z)) * math::kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * math::kRad2Deg;
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * math::kRad2Deg;
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * math::kRad2Deg;
    }
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 q{x, y, z};
    // Equals q * v * inverse(q) for a unit q, with fewer products. For 90 degrees about Z and v =
    // (1, 0, 0), t is (0, 1.414, 0) and the sum is (0, 1, 0).
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Color Color::Lerp(Color a, Color b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Color32 Color32::From(const Color& c) {
    auto q = [](float v) {
        // Clamping must precede the cast, or 1.2 would give 306 and wrap. 0.5 gives 127.5, which
        // rounds to 128.
        return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f));
    };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& r, Vector3 s) {
    Matrix4x4 out;
    // Each column is where a scaled unit axis lands after the rotation, so points are scaled, then
    // rotated, then moved.
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    float cols[4][3] = {
        {cx.x, cx.y, cx.z}, {cy.x, cy.y, cy.z}, {cz.x, cz.y, cz.z}, {t.x, t.y, t.z}};
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 3; ++row) out.At(row, c) = cols[c][row];
        out.At(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, c);
            out.At(row, c) = sum;
        }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out column 3, so an offset is rotated and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Matrix4x4 out;
    // Tiny scales count too: a uniform 0.00005 gives a determinant near 1.25e-13. The all-zero
    // result then sends points to the origin rather than to infinity.
    if (std::fabs(det) < 1e-12f) {
        for (float& v : out.m) v = 0;  // a zero scale has no inverse
        return out;
    }
    float inv = 1.0f / det;
    out.At(0, 0) = A * inv;
    out.At(0, 1) = -(b * i - c * h) * inv;
    out.At(0, 2) = (b * f - c * e) * inv;
    out.At(1, 0) = B * inv;
    out.At(1, 1) = (a * i - c * g) * inv;
    out.At(1, 2) = -(a * f - c * d) * inv;
    out.At(2, 0) = C * inv;
    out.At(2, 1) = -(a * h - b * g) * inv;
    out.At(2, 2) = (a * e - b * d) * inv;
    Vector3 t{At(0, 3), At(1, 3), At(2, 3)};
    // Undoing p * M + t needs -(inverse M applied to t): scale 2 with offset 10 inverts to scale
    // 0.5 with offset -5.
    Vector3 it = out.MultiplyVector(t);
    out.At(0, 3) = -it.x;
    out.At(1, 3) = -it.y;
    out.At(2, 3) = -it.z;
    out.At(3, 0) = out.At(3, 1) = out.At(3, 2) = 0;
    out.At(3, 3) = 1;
    return out;
}

float math::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) for the decay over this step.
    float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float step = (velocity + omega * change) * dt;
    velocity = (velocity - omega * step) * k;
    float out = target + (change + step) * k;
    // From 0 towards 10, an out of 10.2 makes both sides true, so it snaps to 10 and stops.
    if ((target - current > 0) == (out > target)) {  // never overshoot the target
        out = target;
        velocity = 0;
    }
    return out;
}

std::string ToString(Vector2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
    return buf;
}

std::string ToString(Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

}  // namespace engine
