// Angle units, arc length and amplitude to decibels.
#pragma once

namespace Vornex {

class ExMath {
public:
    ExMath() = delete;

    static float ToAngle(float radian) { return radian * 57.29578f; }
    static float ToRadian(float angle) { return angle * 0.017453292f; }
    // The arc length of `degree` degrees on a circle of radius `halfLength`.
    static float LengthOfCircumference(float halfLength, float degree) {
        return halfLength * 3.1415927f * degree / 180.0f;
    }
    // 20 log10(amplitude), clamped to [-80, 0].
    static float ToDecibel(float amplitude);
};

}  // namespace Vornex
